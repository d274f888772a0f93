# Our corrections to gSOAP's runtime, written for version 2.8.124. The build runs this script to
# make a corrected copy, which runtime.cpp compiles:
#
#   cmake -D KOVRA_GSOAP_SOURCE_DIR=<sources> -D OUTPUT=<copy> -P runtime_corrections.cmake
cmake_minimum_required(VERSION 3.25)

file(READ "${KOVRA_GSOAP_SOURCE_DIR}/gsoap/stdsoap2.cpp" source)

# Replaces the anchor, which must stand in the source exactly once.
function(correct name anchor replacement)
  string(FIND "${source}" "${anchor}" first)
  string(FIND "${source}" "${anchor}" last REVERSE)
  if(first EQUAL -1 OR NOT first EQUAL last)
    string(REGEX MATCH "stdsoap2.cpp ver ([0-9.a-z]+)" stamp "${source}")
    message(FATAL_ERROR
      " The correction '${name}' does not apply to gSOAP ${CMAKE_MATCH_1}: its anchor must stand\n"
      " exactly once in ${KOVRA_GSOAP_SOURCE_DIR}/gsoap/stdsoap2.cpp.\n"
      " Set KOVRA_GSOAP_SOURCE_DIR to the sources of 2.8.124, or revise the correction in\n"
      " ${CMAKE_CURRENT_LIST_FILE}.")
  endif()
  string(REPLACE "${anchor}" "${replacement}" source "${source}")
  return(PROPAGATE source)
endfunction()

# Memory that is not the runtime's to touch.

# To report an id it copies it onto itself, which strncpy does not allow.
correct(duplicate-id-report
  "soap_strcpy(soap->id, sizeof(soap->id), id);\n    soap->error = SOAP_DUPLICATE_ID"
  "if (id != soap->id) soap_strcpy(soap->id, sizeof(soap->id), id);\n    soap->error = SOAP_DUPLICATE_ID")
correct(mismatched-id-report
  "soap_strcpy(soap->id, sizeof(soap->id), id);\n  return soap->error = SOAP_HREF"
  "if (id != soap->id) soap_strcpy(soap->id, sizeof(soap->id), id);\n  return soap->error = SOAP_HREF")

# Taking both brackets off a Content-ID of just "<" leaves a length of -1, which it indexes by.
correct(short-content-id
  "n = strlen(t);\n  if (*t == '<')"
  "n = strlen(t);\n  if (*t == '<' && n >= 2)")

# NULs after a MIME boundary match its terminator and lead out of the buffer. They are content.
correct(mime-boundary-end
  "while (c == *t++)"
  "while (c == *t++ && c)")
correct(mime-boundary-before-nul
  "if (!*--t)"
  "if (!*--t && c)")

# Connecting.

# Windows reports a refusal as an error on the socket, so each would cost the whole time-out.
correct(refused-connection
  "SOAP_TCP_SELECT_SND, soap->connect_timeout"
  "SOAP_TCP_SELECT_SND | SOAP_TCP_SELECT_ERR, soap->connect_timeout")

# Values that would change on their way in. value_text.h has the functions.

# A character reference is cut after seven characters. The longest needs nine, with its semicolon,
# but may be padded with any number of zeros.
correct(long-character-reference
  "char tmp[8];\n  int i;\n  soap_wchar c;"
  "char tmp[10];\n  int i;\n  soap_wchar c;")
correct(padded-character-reference
  "if (c == ';' || (int)c == EOF)"
  "while (c == '0' && (i == 1 || (i == 2 && tmp[1] == 'x')) && *tmp == '#') c = soap_get1(soap);
    if (c == ';' || (int)c == EOF)")

# A blank that is written as a reference has its top bit set, and would pass for text.
correct(blank-as-reference
  "((c)+1 > 0 && (c) <= 32)"
  "(((c) & 0x7FFFFFFF) <= 32)")

# The year 1, which is .NET's unset date, is read as 1970.
correct(year-one
  "if (T.tm_year == 1)\n      T.tm_year = 70;\n    else"
  "")

# The sign of a zone is taken from its hours, and so lost in -00:30.
correct(zone-just-west
  "if (h < 0)"
  "if (h < 0 || strstr(s, \"-00:\"))")

# The C functions of Windows know only the years 1970 to 3000.
correct(time-with-zone
  "*p = soap_timegm(&T);"
  "*p = codec::UtcSeconds(T);")
correct(time-without-zone
  "*p = mktime(&T);"
  "*p = codec::LocalSeconds(T);")

# On Windows a fraction is read by the host's locale.
correct(double-in-any-locale
  "soap_s2double(soap, soap_value(soap), p)"
  "codec::ParseFraction(soap, soap_value(soap), p)")
correct(float-in-any-locale
  "soap_s2float(soap, soap_value(soap), p)"
  "codec::ParseFraction(soap, soap_value(soap), p)")

# Ids and references.

# An id that the caller chose is dropped in a literal message, and 0 is looked up as if it were -1.
correct(given-id
  "DBGLOG(TEST, SOAP_MESSAGE(fdebug, \"Element_id "
  "if (id >= 0 && !(soap->mode & SOAP_XML_TREE)) return id;
  DBGLOG(TEST, SOAP_MESSAGE(fdebug, \"Element_id ")

# A value that a record holds is left to an independent element, which a graph does not have.
correct(held-value-in-graph
  "if (soap->version == 1 && soap->part != SOAP_IN_HEADER)"
  "if (soap->version == 1 && soap->part != SOAP_IN_HEADER && !(soap->omode & SOAP_XML_GRAPH))")

# The allowance (allowance.h) lasts as long as one message's id table, and a copy that it refuses
# fails that message.
correct(allowance-renewed
  "soap_free_iht(struct soap *soap)\n{"
  "soap_free_iht(struct soap *soap)\n{\n  codec::RenewAllowance(soap);")
correct(allowance-overdrawn
  "DBGLOG(TEST, SOAP_MESSAGE(fdebug, \"Resolution done"
  "if (codec::IsOverdrawn(soap)) return soap->error = SOAP_EOM;
  DBGLOG(TEST, SOAP_MESSAGE(fdebug, \"Resolution done")

file(WRITE "${OUTPUT}" "${source}")
