/*
 * Feeds small pieces of XML to the binding's readers and checks the values, the error codes and,
 * for many types, the text that the values are written as again. Most tests open a Reading, which
 * leaves the context inside the Body, and then call readers one after another, each taking up
 * where the last one stopped. Value and Rewritten wrap this for a single element, with a new
 * context each time. Lenient and strict mode are compared where they differ. References to later
 * elements are filled in only when the message is ended, so those results are checked after that.
 */
#include <clocale>
#include <optional>
#include <vector>

#include "tests/binding/messages.h"
#include "tests/support/scoped_time_zone.h"

namespace {

// What the reader makes of one element, or nothing when it fails with SOAP_TYPE.
template <class T>
std::optional<T> Value(T* (*reader)(soap*, const char*, T*, const char*), const char* type,
                       const std::string& element, soap_mode mode = 0) {
  // The value belongs to this context, so a copy is returned. Any error other than SOAP_TYPE fails
  // the test.
  const Reading context(element, mode);
  const T* value = reader(context, "v", nullptr, type);
  EXPECT_EQ(context->error, value ? SOAP_OK : SOAP_TYPE) << element;
  return value ? std::optional(*value) : std::nullopt;
}

// The text that a value is written as, once it has been read from `text`.
template <class T>
std::string Rewritten(T* (*reader)(soap*, const char*, T*, const char*),
                      int (*writer)(soap*, const char*, int, const T*, const char*),
                      const std::string& text) {
  const std::optional<T> value = Value(reader, nullptr, Element("v", text));
  if (!value) return "refused";
  const std::string element = Written([&](soap* out) { return writer(out, "v", 0, &*value, ""); });
  // Cuts off the three characters of the start tag and the four of the end tag: an element of 10
  // characters leaves 3. This holds only while the tag is a single letter and the writer adds no
  // attributes.
  return element.substr(3, element.size() - 7);
}

TEST(Reader, CharacterReferencesMayBeOfAnyLength) {
  // The references cover results of one, two and four bytes in UTF-8, up to 1114111, the last code
  // point there is. In the final case 99 zeros precede decimal 100, the letter d, and hexadecimal
  // 20, a space.
  const std::pair<std::string, std::string> cases[] = {
      {"&#x20BB7;\xE7\x94\xB0", "\xF0\xA0\xAE\xB7\xE7\x94\xB0"},
      {"&#128512;&#1114111;", "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
      {"&#x0000E9;&#x100;", "\xC3\xA9\xC4\x80"},
      {"&#" + Repeat("0", 99) + "100;&#x" + Repeat("0", 99) + "20;&amp;", "d &"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(Value(kovra::soap_in_std__string, nullptr, Element("v", text)), expected);
  }
}

TEST(Reader, DatesKeepTheirYears) {
  constexpr char kFirst[] = "0001-01-01T00:00:00Z", kLast[] = "9999-12-31T23:59:59Z";
  // In these zone names the sign is reversed: CET-1 is one hour ahead of UTC. A time without an
  // offset is taken as local, so 12:00 in 2026 becomes 11:00, but in the years 1, 753 and 9999 it
  // stays as it is. Results outside the years 1 to 9999 stop at the nearest end. Surplus months
  // and days carry over: month 14 of 2026 is February 2027, whose 29th day is March 1.
  const struct {
    const char *zone, *text, *rewritten;
  } cases[] = {
      {"CET-1", "0001-01-01T00:00:00", kFirst},
      {"EST5", "0001-01-01T00:00:00", kFirst},
      {"UTC0", "0001-01-01T00:00:00+01:00", kFirst},
      {"UTC0", "0001-01-01T00:00:00-00:01", "0001-01-01T00:01:00Z"},
      {"CET-1", "0753-04-21T12:00:00", "0753-04-21T12:00:00Z"},
      {"UTC0", "1969-12-31T23:59:59Z", "1969-12-31T23:59:59Z"},
      {"CET-1", "2026-01-15T12:00:00.5", "2026-01-15T11:00:00Z"},
      {"CET-1", "9999-12-31T23:59:59.9999999", kLast},
      {"UTC0", "9999-12-31T23:59:59.9999999-05:00", kLast},
      {"UTC0", "2000000000-01-01T00:00:00Z", kLast},
      {"UTC0", "20260115 120000 +0130", "2026-01-15T10:30:00Z"},
      {"UTC0", "2026-14-29", "2027-03-01T00:00:00Z"},
  };
  for (const auto& [name, text, rewritten] : cases) {
    const ScopedTimeZone zone(name);
    EXPECT_EQ(Rewritten(kovra::soap_in_time, kovra::soap_out_time, text), rewritten) << text;
  }
}

TEST(Reader, FractionsAreAlikeInEveryLocale) {
  // Doubles are written with up to 17 significant digits and floats with up to 9, enough to read
  // the same value back. Numbers too small become 0, and numbers too large become infinite. A
  // comma is refused even where the locale uses it.
  const struct {
    std::string text, asDouble, asFloat;
  } cases[] = {
      {"0.5", "0.5", "0.5"},
      {"+.1", "0.10000000000000001", "0.100000001"},
      {"-1.5E+20", "-1.5E+20", "-1.50000003E+20"},
      {"4.94065645841247E-324", "4.9406564584124654E-324", "0"},
      {"1e-999", "0", "0"},
      {"0." + Repeat("0", 400) + "1", "0", "0"},
      {"-1e999", "-INF", "-INF"},
      {"INF", "INF", "INF"},
      {"NaN", "NaN", "NaN"},
      {"0,5", "refused", "refused"},
      {"+-1", "refused", "refused"},
  };
  std::setlocale(LC_ALL, "German");  // Windows always has it, Linux only where it is installed.
#ifdef _WIN32
  // Proves that the locale took effect; otherwise the loop would show nothing about decimal
  // commas.
  EXPECT_STREQ(std::localeconv()->decimal_point, ",");
#endif
  for (const auto& [text, asDouble, asFloat] : cases) {
    EXPECT_EQ(Rewritten(kovra::soap_in_double, kovra::soap_out_double, text), asDouble);
    EXPECT_EQ(Rewritten(kovra::soap_in_float, kovra::soap_out_float, text), asFloat);
  }
  // The locale belongs to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_ALL, "C");
}

TEST(Reader, BooleansAndCameraTypes) {
  constexpr std::nullopt_t no = std::nullopt;
  // An empty optional stands for refusal with SOAP_TYPE. Strict mode differs for empty elements
  // and for camera numbers such as -1 and 12. 4294967297 is 2 to the 32nd plus 1 and would pass as
  // 1 if it were cut to 32 bits. In the last two rows the content is 1 both times, and the type
  // attribute decides which reader accepts it.
  const struct {
    std::string element;
    std::optional<int> boolean, strictBoolean, camera, strictCamera;
  } cases[] = {
      {"<v> true </v>", 1, 1, no, no},
      {"<v>TRUE</v>", no, no, no, no},
      {"<v>0</v>", 0, 0, 0, 0},
      {"<v>2</v>", no, no, 2, 2},
      {"<v>-1</v>", no, no, -1, no},
      {"<v>12</v>", no, no, 12, no},
      {"<v>4294967297</v>", no, no, no, no},
      {"<v/>", 0, no, 0, no},
      {"<v><a>1</a></v>", no, no, no, no},
      {"<v>Mjpeg</v>", no, no, 1, 1},
      {"<v>mjpeg</v>", no, no, no, no},
      {"<v xsi:type='ns1:boolean'>1</v>", 1, 1, no, no},
      {"<v xsi:type='ns4:CameraTypes'>1</v>", no, no, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element);
    // The stated return type turns the optional bool into an optional int, so that one table
    // serves both readers.
    const auto boolean = [&](soap_mode mode) -> std::optional<int> {
      return Value(kovra::soap_in_bool, "xsd:boolean", c.element, mode);
    };
    const auto camera = [&](soap_mode mode) -> std::optional<int> {
      return Value(kovra::soap_in_ns4__CameraTypes, "ns4:CameraTypes", c.element, mode);
    };
    EXPECT_EQ(boolean(0), c.boolean);
    EXPECT_EQ(boolean(SOAP_XML_STRICT), c.strictBoolean);
    EXPECT_EQ(camera(0), c.camera);
    EXPECT_EQ(camera(SOAP_XML_STRICT), c.strictCamera);
  }
}

TEST(Reader, StringsAndEmptyNumbers) {
  EXPECT_EQ(Value(kovra::soap_in_std__string, nullptr, "<v xsi:nil='true'/>"), "");
  // Each name in the list is translated by its namespace, so t, bound here to the service's
  // namespace, becomes ns1, and the envelope's s becomes SOAP-ENV.
  EXPECT_EQ(
      Value(kovra::soap_in_xsd__QName, "xsd:QName", "<v xmlns:t='http://tempuri.org/'>t:a s:b</v>"),
      "ns1:a SOAP-ENV:b");
  EXPECT_FALSE(Value(kovra::soap_in_xsd__QName, "xsd:QName", "<v xsi:type='xsd:int'/>"));
  EXPECT_EQ(Value(kovra::soap_in_double, nullptr, "<v> </v>"), 0.0);
  EXPECT_EQ(Value(kovra::soap_in_unsignedLONG64, nullptr, "<v/>"), 0u);
}

TEST(Reader, ARecordKeepsItsFirstUnclaimedContent) {
  const Reading context(
      "<a><ns3:int>1</ns3:int><x k='v'><y/></x> z <ns3:int>2</ns3:int><skipped/></a>"
      "<b><ns4:Id>1</ns4:Id>text<ns4:Score>2</ns4:Score></b><c></c>");
  const auto* array = kovra::soap_in_ns3__ArrayOfint(context, "a", nullptr, nullptr);
  EXPECT_EQ(array->items, (std::vector{1, 2}));
  // The kept run starts at the first unknown element and ends at the next item. The later unknown
  // element is dropped, and attribute quotes come out double.
  EXPECT_STREQ(array->__item, "<x k=\"v\"><y/></x> z ");

  const auto* alarm = kovra::soap_in_ns4__VistrelAlarm(context, "b", nullptr, nullptr);
  // Once text has started the run, the Score after it is kept as raw text too, so the member
  // itself stays null.
  EXPECT_STREQ(alarm->__item, "text<ns4:Score>2</ns4:Score>");
  EXPECT_EQ(alarm->Score, nullptr);
  EXPECT_EQ(kovra::soap_in_ns4__VistrelAlarm(context, "c", nullptr, nullptr)->__item, nullptr);
}

TEST(Reader, StrictModeWantsEveryPlainMember) {
  // The y is left out: lenient reading makes it 0, and strict reading refuses the record.
  const std::string element = "<p><ns5:x>1.5</ns5:x></p>";
  const Reading lenient(element), strict(element, SOAP_XML_STRICT);
  const auto* point = kovra::soap_in_ns5__PointF(lenient, "p", nullptr, nullptr);
  EXPECT_EQ(std::tie(point->x, point->y), std::tuple(1.5f, 0.f));
  EXPECT_EQ(kovra::soap_in_ns5__PointF(strict, "p", nullptr, nullptr), nullptr);
  EXPECT_EQ(strict->error, SOAP_OCCURS);
}

TEST(Reader, VectorItemsMayBeNilSharedOrDefinedLater) {
  // The items refer both to an id already read and to ids defined only after the lists. The
  // candidate found through id c holds a reference itself.
  const Reading context(
      "<a><ns3:int id='i'>1</ns3:int><ns3:int href='#j'/><ns3:int href='#i'/></a>"
      "<b><ns3:string href='#s'/></b><c><ns3:base64Binary href='#b'/></c>"
      "<d><ns4:Candidate xsi:nil='true'></ns4:Candidate><ns4:Candidate href='#c'/></d>"
      "<z id='j'>2</z><z id='s'>text</z><z id='b'>YQ==</z>"
      "<z id='c'><ns4:SubjectName href='#s'/></z>");
  const auto* ints = kovra::soap_in_ns3__ArrayOfint(context, "a", nullptr, nullptr);
  const auto* strings = kovra::soap_in_ns3__ArrayOfstring(context, "b", nullptr, nullptr);
  const auto* blobs = kovra::soap_in_ns3__ArrayOfbase64Binary(context, "c", nullptr, nullptr);
  const auto* candidates = kovra::soap_get_ns4__ArrayOfCandidate(context, nullptr, "d", nullptr);
  // References to later elements are resolved here, so the contents must not be checked before it.
  ASSERT_EQ(soap_end_recv(context), SOAP_OK);

  EXPECT_EQ(ints->items, (std::vector{1, 2, 1}));
  EXPECT_EQ(strings->items.at(0), "text");
  EXPECT_EQ(BytesOf(blobs->items.at(0)), "a");
  // A nil item keeps its place in the vector as a null pointer, so the next candidate is still at
  // index 1.
  EXPECT_EQ(candidates->items.at(0), nullptr);
  EXPECT_EQ(*candidates->items.at(1)->SubjectName, "text");
}

TEST(Reader, EachMessageHasAnAllowanceOfItsOwn) {
  const std::string ids =
      Envelope(Element("a", Repeat("<ns3:int href='#i'/>", 10'000)) + Element("i", "7", "id='i'"));
  // Copying the text for each reference would take 10,000 times 65,536 bytes, about 655 million,
  // which the reader refuses with SOAP_EOM.
  const std::string copies = Envelope(Element("a", Repeat("<ns3:string href='#s'/>", 10'000)) +
                                      Element("s", std::string(1 << 16, 's'), "id='s'"));
  // One context serves all the messages, so an allowance used up by one of them would show in the
  // next.
  MemoryContext context;
  const auto status = [&](const std::string& message, auto getter) {
    context.unread = message;
    soap_begin(context);
    const bool failed = soap_begin_recv(context) || soap_envelope_begin_in(context) ||
                        soap_body_begin_in(context) || !getter(context, nullptr, "a", nullptr) ||
                        soap_end_recv(context);
    const int error = failed ? context->error : SOAP_OK;
    soap_destroy(context);
    soap_end(context);
    return error;
  };
  EXPECT_EQ(status(ids, kovra::soap_get_ns3__ArrayOfint), SOAP_OK);
  EXPECT_EQ(status(ids, kovra::soap_get_ns3__ArrayOfint), SOAP_OK);
  // The good message comes once more after this failure, to show that the failure leaves nothing
  // behind.
  EXPECT_EQ(status(copies, kovra::soap_get_ns3__ArrayOfstring), SOAP_EOM);
  EXPECT_EQ(status(ids, kovra::soap_get_ns3__ArrayOfint), SOAP_OK);
}

TEST(Reader, AnItemIsKnownByItsNamespaceNotItsSpelling) {
  // The second item rebinds ns3 to another namespace and is passed over; the third binds ns4 to
  // the array namespace and counts. That binding ends with its element, so the last one is passed
  // over again.
  const Reading context(
      "<a><ns3:int>1</ns3:int><ns3:int xmlns:ns3='urn:other'>0</ns3:int>"
      "<ns4:int xmlns:ns4='http://schemas.microsoft.com/2003/10/Serialization/Arrays'>2</ns4:int>"
      "<ns4:int>0</ns4:int></a>");
  EXPECT_EQ(kovra::soap_in_ns3__ArrayOfint(context, "a", nullptr, nullptr)->items,
            (std::vector{1, 2}));
}

TEST(Reader, AVectorTakesOneRunOfItems) {
  const Reading context("<n>1</n><n>2</n><other/>");
  EXPECT_EQ(*kovra::soap_in_std__vectorTemplateOfint(context, "n", nullptr, nullptr),
            (std::vector{1, 2}));
  // The element that ends the run is left unread and is no error. Only when a vector finds no item
  // at all is the result null with SOAP_TAG_MISMATCH.
  EXPECT_EQ(context->error, SOAP_OK);
  EXPECT_EQ(kovra::soap_in_std__vectorTemplateOfint(context, "n", nullptr, nullptr), nullptr);
  EXPECT_EQ(context->error, SOAP_TAG_MISMATCH);
}

TEST(Reader, ARequestWrapperTakesExactlyOneRequest) {
  const Reading context("<ns1:GetAlarm><ns1:alarmId>4</ns1:alarmId></ns1:GetAlarm>");
  // The wrong wrapper gives null without using up the request, so the right one can still read it.
  EXPECT_EQ(kovra::soap_in___ns1__LogIn(context, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(*kovra::soap_in___ns1__GetAlarm(context, "x", nullptr, "")->ns1__GetAlarm->alarmId, 4);
  // At the end of the Body the wrapper itself is still returned, with a null request inside, and
  // SOAP_NO_TAG tells that nothing was there.
  EXPECT_EQ(kovra::soap_in___ns1__GetAlarm(context, "x", nullptr, "")->ns1__GetAlarm, nullptr);
  EXPECT_EQ(context->error, SOAP_NO_TAG);
}

TEST(Reader, AnyTypeBecomesTheClassThatItsTypeNames) {
  // The content must already be in the form that the binding writes, because the element is
  // compared with its own rewriting.
  const struct {
    std::string type;
    int id;
    std::string content;
  } cases[] = {
      {"xsd:ID", 12, "a"},
      {"xsd:IDREF", 14, "a"},
      {"xsd:QName", 16, "ns1:a"},
      {"xsd:anyURI", 18, "a"},
      {"xsd:base64Binary", 23, "YQ=="},
      {"xsd:boolean", 24, "true"},
      {"xsd:byte", 27, "-128"},
      {"xsd:dateTime", 28, "2001-09-09T01:46:40Z"},
      {"xsd:dateTime", 28, "1960-02-29T00:00:01Z"},
      {"xsd:dateTime", 28, "9999-12-31T23:59:59Z"},
      {"xsd:decimal", 31, "1.50"},
      {"xsd:double", 32, "0.5"},
      {"xsd:duration", 35, "P1D"},
      {"xsd:float", 36, "0.5"},
      {"xsd:int", 38, "7"},
      {"xsd:long", 39, "-5000000000"},
      {"xsd:short", 41, "-32768"},
      {"xsd:string", 43, "a"},
      {"xsd:unsignedByte", 45, "255"},
      {"xsd:unsignedInt", 46, "4294967295"},
      {"xsd:unsignedLong", 47, "5000000000"},
      {"xsd:unsignedShort", 49, "65535"},
      {"ns2:char", 187, "65"},
      {"ns2:duration", 189, "P1D"},
      {"ns2:guid", 191, "a"},
      {"ns4:CameraTypes", 193, "All"},
      {"ns4:VistrelAlarm", 166, "<ns4:Id>5</ns4:Id>"},
  };
  for (const auto& [type, id, content] : cases) {
    SCOPED_TRACE(type);
    const std::string element = Element("v", content, "xsi:type=\"" + type + '"');
    // The element stands there twice: once for the anyType reader and once for soap_getelement,
    // which finds the type without being told.
    const Reading context(element + element);
    const kovra::xsd__anyType* any = kovra::soap_in_xsd__anyType(context, "v", nullptr, nullptr);
    ASSERT_NE(any, nullptr);
    EXPECT_EQ(any->soap_type(), id);
    // The object writes its own type, and the type name passed in has no effect.
    EXPECT_EQ(Written([&](soap* out) { return any->soap_put(out, "v", "ignored"); }), element);

    int found = 0;
    EXPECT_NE(kovra::soap_getelement(context, &found), nullptr);
    EXPECT_EQ(found, id);
  }

  // This int is in the wrong namespace, so no class matches. The result is the plain anyType,
  // which keeps the content as raw text.
  const Reading context("<v xsi:type='ns1:int'>a<b/></v>");
  const kovra::xsd__anyType* any = kovra::soap_in_xsd__anyType(context, "v", nullptr, nullptr);
  EXPECT_EQ(any->soap_type(), 8);
  EXPECT_EQ(WrittenObject(*any), "<xsd:anyType>a<b/></xsd:anyType>");
}

TEST(Reader, TheIgnoreHookSeesEachSkippedElementAndMayRefuse) {
  Reading context("<a><b/></a><c/>");
  // The hook is a plain function and cannot capture, so it gets back to the test's object through
  // the context and collects the tags in `sent`.
  context->fignore = [](soap* c, const char* tag) {
    MemoryContext::Of(c).sent += tag;
    return *tag == 'c' ? SOAP_USER_ERROR : SOAP_OK;
  };
  EXPECT_EQ(kovra::soap_ignore_element(context), SOAP_OK);
  // The hook's return value becomes the result of skipping, so the refusal of c reaches the
  // caller.
  EXPECT_EQ(kovra::soap_ignore_element(context), SOAP_USER_ERROR);
  EXPECT_EQ(context.sent, "abc");
}

}  // namespace
