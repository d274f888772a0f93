#include "tests/binding/messages.h"

namespace {

template <class T>
std::string Put(int (*putter)(soap*, const T*, const char*, const char*), const T& value) {
  return Written([&](soap* context) { return putter(context, &value, nullptr, nullptr); });
}

std::string PutElement(const void* value, int type) {
  return Written(
      [&](soap* context) { return kovra::soap_putelement(context, value, "e", 0, type); });
}

TEST(Writer, PuttersHaveDefaultTags) {
  char text[] = "a<b";
  int number = 7;
  kovra::_ns1__GetAlarm request;
  EXPECT_EQ(Put(kovra::soap_put_PointerToint, &number), "<int>7</int>");
  EXPECT_EQ(Put(kovra::soap_put_LONG64, std::int64_t{-7}), "<long>-7</long>");
  EXPECT_EQ(Put(kovra::soap_put__QName, +text), "<byte>a&lt;b</byte>");
  EXPECT_EQ(Put(kovra::soap_put_ns2__guid, std::string()), "<ns2:guid></ns2:guid>");
  EXPECT_EQ(Put(kovra::soap_put_ns4__CameraTypes, kovra::ns4__CameraTypes{-9}),
            "<ns4:CameraTypes>-9</ns4:CameraTypes>");
  EXPECT_EQ(Put(kovra::soap_put___ns1__GetAlarm, {&request}), "<ns1:GetAlarm></ns1:GetAlarm>");
}

TEST(Writer, ModesDecideHowAbsentValuesLook) {
  std::string empty;
  kovra::_ns1__LogIn request;
  request.uniqueID = &empty;
  EXPECT_EQ(
      WrittenObject(request, SOAP_XML_NIL),
      "<ns1:LogIn><ns1:uniqueID></ns1:uniqueID><ns1:deviceName xsi:nil=\"true\"/></ns1:LogIn>");
  EXPECT_EQ(WrittenObject(request, SOAP_C_NILSTRING), "<ns1:LogIn></ns1:LogIn>");
}

TEST(Writer, AnEncodedMessageHasSharedValuesAsIndependentElements) {
  int score = 9;
  kovra::ns4__Candidate candidate;
  candidate.SubjectScore = &score;
  kovra::ns4__ArrayOfCandidate array;
  array.items = {&candidate, nullptr, &candidate};

  const std::string content = "<ns4:SubjectScore>9</ns4:SubjectScore>";
  const std::string type = "xsi:type=\"ns4:Candidate\"";
  const auto arrayOf = [](const std::string& items) {
    return Element("ns4:ArrayOfCandidate", items, "xsi:type=\"ns4:ArrayOfCandidate\"");
  };
  EXPECT_EQ(WrittenObject(array, 0, ""), arrayOf(Repeat("<ns4:Candidate href=\"#_1\"/>", 2)) +
                                             Element("id", content, "id=\"_1\" " + type));
  EXPECT_EQ(WrittenObject(array, SOAP_XML_TREE, ""),
            arrayOf(Repeat(Element("ns4:Candidate", content, type), 2)));
}

TEST(Writer, AGraphWithPointersToHeldValuesCanBeReadBack) {
  kovra::ns3__ArrayOfint array;
  array.items = {7};
  kovra::ns5__Rectangle rectangle;
  rectangle.x = 7;
  const std::pair<kovra::xsd__anyType*, int*> cases[] = {{&array, array.items.data()},
                                                         {&rectangle, &rectangle.x}};
  for (const auto& c : cases) {
    // 'p' is a pointer to the value, and 'h' its holder.
    for (const std::string order : {"ph", "hp", "php", "pphp", "hpp"}) {
      const auto mark = [&](soap* context) {
        for (const char tag : order) {
          tag == 'p' ? kovra::soap_serialize_PointerToint(context, &c.second)
                     : c.first->soap_serialize(context);
        }
      };
      const std::string body = Written(SOAP_XML_GRAPH, nullptr, mark, [&](soap* context) {
        for (const char tag : order) {
          tag == 'p' ? kovra::soap_out_PointerToint(context, "p", -1, &c.second, "")
                     : c.first->soap_out(context, "h", -1, "");
        }
        return context->error;
      });

      SCOPED_TRACE(body);
      const Reading context(body);
      std::vector<int**> pointers;
      for (const char tag : order) {
        if (tag == 'p') pointers.push_back(kovra::soap_in_PointerToint(context, "p", nullptr, ""));
        if (tag == 'h') kovra::soap_in_xsd__anyType(context, "h", nullptr, nullptr);
        ASSERT_EQ(context->error, SOAP_OK);
      }
      ASSERT_EQ(soap_end_recv(context), SOAP_OK);
      for (int** pointer : pointers) EXPECT_EQ(**pointer, 7);
    }
  }
}

TEST(Writer, AnIdThatIsGivenIsUsedAsItIs) {
  int number = 7;
  int* const pointer = &number;
  char letters[] = "a";
  char* const text = letters;
  kovra::xsd__base64Binary blob;
  blob.__ptr = reinterpret_cast<unsigned char*>(letters);
  blob.__size = 1;
  const auto share = [&](soap* context) {
    for (int i = 0; i < 2; ++i) {
      kovra::soap_serialize_PointerToint(context, &pointer);
      kovra::soap_serialize_string(context, &text);
      blob.soap_serialize(context);
    }
  };
  const struct {
    soap_mode mode;
    const char* encodingStyle;
    int id;
    const char* attribute;
  } cases[] = {
      {SOAP_XML_GRAPH, nullptr, 0, ""},
      {0, "", 0, ""},
      {0, nullptr, 9, "id=\"_9\""},
      {SOAP_XML_TREE, nullptr, 9, ""},
  };
  for (const auto& c : cases) {
    const auto write = [&](soap* context) {
      return kovra::soap_out_PointerToint(context, "p", c.id, &pointer, "") ||
             kovra::soap_out_string(context, "s", c.id, &text, "") ||
             blob.soap_out(context, "b", c.id, "");
    };
    EXPECT_EQ(Written(c.mode, c.encodingStyle, share, write),
              Element("p", "7", c.attribute) + Element("s", "a", c.attribute) +
                  Element("b", "YQ==", c.attribute));
  }

  const auto put = [&](soap* out) { return kovra::soap_put_PointerToint(out, &pointer, "p", ""); };
  EXPECT_TRUE(Written(0, "", share, put).starts_with("<p>7</p><id "));
}

TEST(Writer, AMemberIsWrittenAndMarkedAsWhatItReallyIs) {
  struct Special : kovra::ns4__Camera {
    void soap_serialize(struct soap*) const override { marked = true; }
    int soap_out(struct soap* context, const char*, int, const char*) const override {
      return soap_send(context, "special");
    }
    mutable bool marked = false;
  } camera;
  kovra::_ns1__AddCamera request;
  request.camera = &camera;
  EXPECT_EQ(WrittenObject(request, SOAP_XML_GRAPH), "<ns1:AddCamera>special</ns1:AddCamera>");
  EXPECT_TRUE(camera.marked);
}

TEST(Writer, TheDispatcherGoesByTypeId) {
  const int number = 7;
  const int* pointer = &number;
  const kovra::ns3__ArrayOfint array;
  const kovra::_ns1__GetAlarm request;
  EXPECT_EQ(PutElement(&number, 186), "<e xsi:type=\"ns2:char\">7</e>");
  EXPECT_EQ(PutElement(&pointer, 201), "<e xsi:type=\"xsd:int\">7</e>");
  EXPECT_EQ(PutElement("a:b", 5), "<e xsi:type=\"xsd:QName\">a:b</e>");
  EXPECT_EQ(PutElement(&array, 159), "<e xsi:type=\"ns3:ArrayOfint\"></e>");
  EXPECT_EQ(PutElement(&request, 95), "<ns1:GetAlarm></ns1:GetAlarm>");
  for (const int type : {-1, 2, 223, 333, 462}) EXPECT_EQ(PutElement(&number, type), "");
}

TEST(Writer, MarkingEntersEachValueOnceUnderItsTypeId) {
  MemoryContext context({}, SOAP_XML_GRAPH);
  soap_begin(context);
  std::time_t shared = 0;
  bool single = false;
  kovra::_ns1__GetAlarmIDsWithFilter request;
  request.startDate = request.endDate = &shared;
  request.detection = &single;
  const kovra::__ns1__GetAlarmIDsWithFilter wrapper{&request};
  kovra::soap_markelement(context, &wrapper, 245 + 4 * 23);
  const char* text = "text";
  kovra::soap_markelement(context, text, 5);

  const auto mark = [&](const void* value, int type) {
    soap_plist* entry = nullptr;
    return soap_pointer_lookup(context, value, type, &entry) ? entry->mark1 : -1;
  };
  EXPECT_EQ(mark(&request, 97), 0);
  EXPECT_EQ(mark(&shared, 29), 2);
  EXPECT_EQ(mark(&single, 25), 0);
  EXPECT_EQ(mark(text, 4), 0);
}

}  // namespace
