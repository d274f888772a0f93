# The targets kovra_apr and kovra_gsoap.

set(KOVRA_APR_SOURCE_DIR "" CACHE PATH "APR 1.7 sources, for Windows (empty: fetch Debian's)")
set(KOVRA_GSOAP_SOURCE_DIR "" CACHE PATH "gSOAP 2.8.124 sources (empty: fetch Debian's)")

function(kovra_locate_sources variable package)
  if(NOT ${variable})
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch-sources ${package}
                    COMMAND_ERROR_IS_FATAL ANY)
    set(${variable} ${PROJECT_SOURCE_DIR}/.deps/${package} PARENT_SCOPE)
  endif()
endfunction()
kovra_locate_sources(KOVRA_APR_SOURCE_DIR apr)
kovra_locate_sources(KOVRA_GSOAP_SOURCE_DIR gsoap)

if(WIN32)
  # APR's own CMake file does not cross-compile, so only its list of sources is taken from it.
  block()
    set(apr ${KOVRA_APR_SOURCE_DIR})
    set(generated ${PROJECT_BINARY_DIR}/apr)
    file(READ ${apr}/CMakeLists.txt listing)
    string(REGEX MATCH "SET\\(APR_SOURCES[^)]*" listing "${listing}")
    string(REGEX MATCHALL "[a-z0-9_/]+\\.c" sources "${listing}")
    list(TRANSFORM sources PREPEND ${apr}/)

    set(win32_winnt_str 0x0601)
    set(apr_have_ipv6_10 1)
    configure_file(${apr}/include/apr.hwc ${generated}/apr.h)

    add_executable(kovra_apr_tables ${apr}/tools/gen_test_char.c)
    target_link_options(kovra_apr_tables PRIVATE -fstack-protector-strong -static)
    add_custom_command(OUTPUT ${generated}/apr_escape_test_char.h
      COMMAND kovra_apr_tables > ${generated}/apr_escape_test_char.h DEPENDS kovra_apr_tables)

    add_library(kovra_apr STATIC ${sources} ${generated}/apr_escape_test_char.h)
    target_include_directories(kovra_apr SYSTEM
      PUBLIC ${generated} ${apr}/include
      PRIVATE ${apr}/include/arch/win32 ${apr}/include/arch/unix ${apr}/include/private)
    target_compile_definitions(kovra_apr
      PUBLIC APR_DECLARE_STATIC
      PRIVATE WIN32 WINNT _WIN32_WINNT=${win32_winnt_str}
              HAVE_ATOMIC_BUILTINS=1 HAVE_ATOMIC_BUILTINS64=1)
    foreach(header winsock2.h ws2tcpip.h mswsock.h iphlpapi.h accctrl.h)
      target_compile_options(kovra_apr PRIVATE "SHELL:-include ${header}")
    endforeach()
    target_compile_options(kovra_apr PRIVATE -w)
    target_link_libraries(kovra_apr PUBLIC ws2_32 rpcrt4 mswsock iphlpapi)
  endblock()
else()
  find_package(PkgConfig REQUIRED)
  find_package(Threads REQUIRED)
  pkg_check_modules(APR REQUIRED IMPORTED_TARGET apr-1)
  add_library(kovra_apr INTERFACE)
  target_link_libraries(kovra_apr INTERFACE PkgConfig::APR Threads::Threads)
endif()
