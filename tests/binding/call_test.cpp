// Whole exchanges: what is sent, and what becomes of each kind of answer.
#include <vector>

#include "tests/binding/messages.h"
#include "tests/support/printed.h"

namespace {

using kovra::soap_call___ns1__GetAlarm;
using kovra::soap_call___ns1__GetAlarmIDSince;

constexpr std::time_t kNoon = 1'768'478'400;  // 2026-01-15T12:00:00Z

auto Alarm(const std::string& http, soap_mode mode = 0) {
  return Answered(soap_call___ns1__GetAlarm, http, mode);
}

std::string AlarmWith(const std::string& members, const std::string& after = "") {
  return Http(Envelope(Response("GetAlarm", members) + after));
}

TEST(Call, SendsOneLiteralEnvelopeOfTheCountedLength) {
  int id = 42;
  bool withFrame = false;
  kovra::_ns1__GetAlarm request;
  request.alarmId = &id;
  request.withFrame = &withFrame;
  MemoryContext context("never read");
  ASSERT_EQ(soap_call___ns1__GetAlarm(context, "http://a:8/b", nullptr, &request, nullptr), 0);

  const std::string envelope = context.sent.substr(context.sent.find("\r\n\r\n") + 4);
  EXPECT_TRUE(context.sent.starts_with("POST /b HTTP/1.1\r\nHost: a:8\r\n"));
  EXPECT_PRED2(Contains, context.sent, "Content-Length: " + std::to_string(envelope.size()) + '\r');
  EXPECT_EQ(envelope.substr(0, envelope.find_last_of('>') + 1),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SOAP-ENV:Envelope"
            " xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\""
            " xmlns:SOAP-ENC=\"http://www.w3.org/2003/05/soap-encoding\""
            " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
            " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
            " xmlns:ns3=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\""
            " xmlns:ns5=\"http://schemas.datacontract.org/2004/07/System.Drawing\""
            " xmlns:ns6=\"http://schemas.datacontract.org/2004/07/System.Collections.Generic\""
            " xmlns:ns2=\"http://schemas.microsoft.com/2003/10/Serialization/\""
            " xmlns:ns4=\"http://schemas.datacontract.org/2004/07/DravikWebService\""
            " xmlns:ns1=\"http://tempuri.org/\"><SOAP-ENV:Body><ns1:GetAlarm>"
            "<ns1:alarmId>42</ns1:alarmId><ns1:withFrame>false</ns1:withFrame>"
            "</ns1:GetAlarm></SOAP-ENV:Body></SOAP-ENV:Envelope>");
  EXPECT_EQ(context.unread, "never read");
  EXPECT_FALSE(context.isOpen);
}

TEST(Call, SendsAnEmptyActionAndANullRequestAsTheyAre) {
  MemoryContext context;
  ASSERT_EQ(soap_call___ns1__GetAlarm(context, "http://a/", "", nullptr, nullptr), 0);
  EXPECT_PRED2(Contains, context.sent, "SOAPAction: \"\"\r\n");
  EXPECT_EQ(BodyOf(context.sent), "");
}

TEST(Call, TriesEndpointsInTurnUntilOneConnects) {
  static std::vector<std::string> tried;
  MemoryContext context;
  context->fconnect = [](soap*, const char* endpoint, const char*, int) {
    tried.emplace_back(endpoint);
    return tried.size() == 6 ? SOAP_OK : SOAP_TCP_ERROR;
  };
  kovra::_ns1__GetAlarmResponse response;
  EXPECT_EQ(soap_call___ns1__GetAlarm(context, nullptr, nullptr, nullptr, &response),
            SOAP_TCP_ERROR);
  ASSERT_EQ(tried.size(), 4u);
  EXPECT_EQ(tried[2], "http://localhost:7999/Calmoro/Vistrel");

  EXPECT_EQ(
      soap_call___ns1__GetAlarm(context, "http://a http://b http://c", nullptr, nullptr, &response),
      SOAP_EOF);
  EXPECT_EQ(tried.back(), "http://b");
}

TEST(Call, WritesASharedValueInFullUnlessAskedForAGraph) {
  int shared = 7;
  kovra::_ns1__ChangeSettings request;
  request.detectionThreshold = request.qualityThreshold = &shared;
  const auto sent = [&](soap_mode mode) {
    MemoryContext context({}, mode);
    kovra::soap_call___ns1__ChangeSettings(context, "http://a/", nullptr, &request, nullptr);
    return BodyOf(context.sent);
  };
  EXPECT_EQ(sent(0), Element("ns1:ChangeSettings", Element("ns1:detectionThreshold", "7") +
                                                       Element("ns1:qualityThreshold", "7")));
  EXPECT_EQ(sent(SOAP_XML_GRAPH),
            "<ns1:ChangeSettings><ns1:detectionThreshold id=\"_2\">7</ns1:detectionThreshold>"
            "<ns1:qualityThreshold href=\"#_2\"/></ns1:ChangeSettings>");
}

TEST(Call, SendsABlobWithAnIdAsOneAttachmentOfAGraph) {
  unsigned char bytes[] = {'r', 'a', 'w', '!'};
  char id[] = "cid:photo", otherId[] = "cid:other";
  kovra::xsd__base64Binary image;
  image.__ptr = bytes;
  image.__size = sizeof bytes;
  image.id = id;
  kovra::xsd__base64Binary sameBytes = image;
  sameBytes.id = otherId;
  for (kovra::xsd__base64Binary* second : {&image, &sameBytes}) {
    kovra::_ns1__VerifyImages request;
    request.trainingImage = &image;
    request.testImage = second;
    MemoryContext context({}, SOAP_XML_GRAPH);
    ASSERT_EQ(kovra::soap_call___ns1__VerifyImages(context, "http://a/", "", &request, nullptr), 0);
    EXPECT_PRED2(Contains, context.sent, "Content-Type: application/dime");
    EXPECT_EQ(BodyOf(context.sent),
              Element("ns1:VerifyImages",
                      R"(<ns1:trainingImage href="cid:photo"/><ns1:testImage href="cid:photo"/>)"));
    EXPECT_EQ(context.sent.substr(context.sent.find("raw!")), "raw!");
  }
}

TEST(CapturedAnswer, Alarms) {
  for (const int id : {1, 2}) {
    const auto call = Alarm(Http(Captured(id == 1 ? "alarm-identification" : "alarm-detection")));
    ASSERT_EQ(call.status, SOAP_OK);
    const kovra::ns4__VistrelAlarm& alarm = *call.response.GetAlarmResult;
    EXPECT_EQ(std::tie(*alarm.CameraId, *alarm.FacePosition, *alarm.FaceSize, *alarm.FrameIndex),
              std::tuple("Source1", "120,64", 96, 5'000'000'000u));
    EXPECT_EQ(std::tie(*alarm.Id, *alarm.Quality, *alarm.Score, *alarm.SubjectId, *alarm.TimeStamp),
              std::tuple(id, 71, 80 + id, id == 1 ? 7 : 0, kNoon + id));
    EXPECT_EQ(BytesOf(*alarm.SubjectFaceImage), "\xFF\xD8\xFF\xD9");
    EXPECT_FALSE(alarm.FrameImage || alarm.SubjectModelImage || alarm.__item);
    if (id == 1) {
      EXPECT_EQ(std::tie(*alarm.SubjectCode, *alarm.SubjectGroup, *alarm.SubjectLastName,
                         *alarm.SubjectName),
                std::tuple("S1", "Staff", "O'Neil & Co", "Zo\xC3\xAB"));
    } else {
      EXPECT_FALSE(alarm.SubjectCode || alarm.SubjectGroup || alarm.SubjectLastName ||
                   alarm.SubjectName);
    }
  }
}

TEST(CapturedAnswer, Ids) {
  const Answered last(kovra::soap_call___ns1__GetLastAlarmID, Http(Captured("last-alarm-id")));
  EXPECT_EQ(*last.response.GetLastAlarmIDResult, 3);
  const Answered some(soap_call___ns1__GetAlarmIDSince, Http(Captured("alarm-ids")));
  EXPECT_EQ(some.response.GetAlarmIDSinceResult->items, (std::vector{2, 3}));
  const Answered none(soap_call___ns1__GetAlarmIDSince, Http(Captured("alarm-ids-none")));
  EXPECT_TRUE(none.response.GetAlarmIDSinceResult->items.empty());
}

TEST(CapturedAnswer, Faces) {
  const Answered call(kovra::soap_call___ns1__GetAlarmFacesWithScore,
                      Http(Captured("faces-with-score")));
  ASSERT_EQ(call.response.GetAlarmFacesWithScoreResult->items.size(), 2u);
  for (const kovra::ns4__FaceInfo* face : call.response.GetAlarmFacesWithScoreResult->items) {
    const kovra::ns5__Rectangle& at = *face->FaceLocation;
    EXPECT_EQ(BytesOf(*face->FaceImage), std::string("\0\1\xFE\xFF", 4));
    EXPECT_EQ(std::tie(at.height, at.width, at.x, at.y), std::tuple(6, 5, 1, 1));
    EXPECT_EQ(std::tie(*face->Quality, *face->Score, *face->Timestamp), std::tuple(.5, .5, kNoon));
  }
}

TEST(Call, ToleratesWhatCostsNothing) {
  const std::string response = Response("GetAlarm", "<ns4:Id>5</ns4:Id>");
  const std::string answers[] = {
      Http(Envelope(response, "", kSoap12)),
      Http(Envelope(response,
                    "<s:Header><a>text<b/></a><c s:mustUnderstand='1' s:actor='other'/>"
                    "</s:Header>")),
      Http(Envelope(Replace(response, "<ns1:GetAlarmResult>", "<x><y/>z</x><ns1:GetAlarmResult>"))),
      Http(Envelope(response + "<unknown/>", "", kSoap12)),
      AlarmWith("<ns4:Score/><ns4:TimeStamp></ns4:TimeStamp><ns4:Id>5</ns4:Id><ns4:Id>6</ns4:Id>"),
      AlarmWith("<ns1:Id>4</ns1:Id><ns4:id>4</ns4:id><ns4:Id xsi:type='xsd:short'>5</ns4:Id>"),
      AlarmWith("&#32;<ns4:Score>1</ns4:Score>&#xD;\n&#9;<ns4:Id>5</ns4:Id>&#xA;", "&#xD;"),
      AlarmWith("<ns4:Id href='#a'/>", "<any id='a'>5</any>"),
      Http(Envelope("<ns1:GetAlarmResponse href='#r'/>" +
                    Replace(response, "<ns1:GetAlarmResponse", "<ns1:GetAlarmResponse id='r'"))),
  };
  for (const std::string& answer : answers) {
    SCOPED_TRACE(answer);
    const auto call = Alarm(answer);
    ASSERT_EQ(call.status, SOAP_OK);
    ASSERT_NE(call.response.GetAlarmResult->Id, nullptr);
    EXPECT_EQ(*call.response.GetAlarmResult->Id, 5);
  }

  const auto withoutResult = Alarm(Http(Envelope("<ns1:GetAlarmResponse/>")));
  EXPECT_EQ(withoutResult.status, SOAP_OK);
  EXPECT_EQ(withoutResult.response.GetAlarmResult, nullptr);
}

TEST(Call, GivesAnErrorCodeAndNoResultForABadAnswer) {
  const std::string good = Response("GetAlarm", "");
  const struct {
    std::string answer;
    int status;
    soap_mode mode = 0;
  } cases[] = {
      {"", SOAP_EOF},
      {Http(" "), SOAP_EOF},
      {Http("hello"), SOAP_NO_TAG},
      {Http("<html>gone</html>", "404 Not Found", "text/html"), 404},
      {Http("<html>oops</html>", "500 Error", "text/html"), 500},
      {Http("<html>hello</html>"), SOAP_TAG_MISMATCH},
      {Http("<GetAlarmResponse xmlns='http://tempuri.org/'/>"), SOAP_TAG_MISMATCH},
      {Http(Envelope("")), SOAP_NO_TAG},
      {Http(Replace(Envelope(""), "<s:Body></s:Body>", "<s:Body/>" + good)), SOAP_SYNTAX_ERROR},
      {Http(Envelope(Response("GetLastAlarmID", "1"))), SOAP_TAG_MISMATCH},
      {Http(Envelope(good + "<unknown/>")), SOAP_TAG_MISMATCH},
      {Http(Envelope(good, "<s:Header><a s:mustUnderstand='1'/></s:Header>")), SOAP_MUSTUNDERSTAND},
      {Http(Envelope(good, Element("s:Header", Element("Envelope", Element("s:Body", good))))),
       SOAP_SYNTAX_ERROR},
      {AlarmWith("<ns4:Id>abc</ns4:Id>"), SOAP_TYPE},
      {AlarmWith("<ns4:Id><a>5</a></ns4:Id>"), SOAP_TYPE},
      {AlarmWith("<ns4:Id>2147483648</ns4:Id>"), SOAP_TYPE},
      {AlarmWith("<ns4:Id xsi:type='xsd:string'>1</ns4:Id>"), SOAP_TYPE},
      {AlarmWith("<ns4:FrameImage>*</ns4:FrameImage>"), SOAP_TYPE},
      {AlarmWith("<ns4:TimeStamp>noon</ns4:TimeStamp>"), SOAP_TYPE},
      {AlarmWith("<ns4:Id>1</ns4:Score>"), SOAP_SYNTAX_ERROR},
      {AlarmWith("<a/><b s:mustUnderstand='true'/>"), SOAP_MUSTUNDERSTAND},
      {AlarmWith("<a/><s:Fault/>"), SOAP_TAG_MISMATCH},
      {AlarmWith("<ns4:Id href='#a'/><ns4:Score href='#a'/>"), SOAP_MISSING_ID},
      {AlarmWith("<ns4:Id href='#a'/><ns4:CameraId href='#a'/>"), SOAP_HREF},
      {AlarmWith("<ns4:Id href='#a'/><ns4:CameraId id='a'>1</ns4:CameraId>"), SOAP_HREF},
      {AlarmWith("<ns4:Id id='a'>1</ns4:Id><ns4:Score id='a'>2</ns4:Score>"), SOAP_DUPLICATE_ID},
      {AlarmWith("<ns4:Score/>"), SOAP_TYPE, SOAP_XML_STRICT},
      {AlarmWith("<a/><b/>"), SOAP_TAG_MISMATCH, SOAP_XML_STRICT},
  };
  for (const auto& [answer, status, mode] : cases) {
    SCOPED_TRACE(answer);
    const auto call = Alarm(answer, mode);
    EXPECT_EQ(call.status, status);
    EXPECT_EQ(call.response.GetAlarmResult, nullptr);
  }
}

TEST(Call, ReferencesMayCostOnlySoMuch) {
  const auto items = [](int count, const std::string& pattern) {
    std::string all;
    for (int i = 0; i < count; ++i) {
      all += Replace(Replace(pattern, "THIS", std::to_string(i)), "NEXT", std::to_string(i + 1));
    }
    return all;
  };
  const auto status = [](const std::string& strings) {
    return Answered(kovra::soap_call___ns1__ListUsers,
                    Http(Envelope(Response("ListUsers", strings))))
        .status;
  };
  const std::string pair = "<ns3:string href='#THIS'/><ns3:string id='THIS'>NEXT</ns3:string>";
  EXPECT_EQ(status(items(1000, pair)), SOAP_OK);
  EXPECT_EQ(status(items(40'000, pair)), SOAP_EOM);
  EXPECT_EQ(status(items(1000, "<ns3:string id='THIS' href='#NEXT'/>")), SOAP_EOM);
  EXPECT_EQ(status(Element("ns3:string", std::string(1 << 20, 'x'), "id='a'") +
                   Repeat("<ns3:string href='#a'/>", 15'000)),
            SOAP_EOM);
}

TEST(Call, AnArrayIsCopiedOnlyOnceItsItemsAreThere) {
  for (const std::string id : {"m", "1"}) {  // The runtime goes by the order of their hashes.
    const Answered call(
        soap_call___ns1__GetAlarmIDSince,
        Http(Envelope(
            Element("ns1:GetAlarmIDSinceResponse", "<ns1:GetAlarmIDSinceResult href='#p'/>") +
            "<x id='p' href='#a'/><y id='a'><ns3:int id='" + id + "'>7</ns3:int></y>")));
    EXPECT_EQ(call.response.GetAlarmIDSinceResult->items, std::vector{7});
  }
}

TEST(Call, FailsWhereverTheAnswerIsCutOff) {
  std::string answer = Http(Captured("alarm-identification"));
  for (answer.resize(answer.rfind('>')); !answer.empty(); answer.pop_back()) {
    ASSERT_NE(Alarm(answer).status, SOAP_OK) << answer;
  }
}

TEST(Call, FillsBlobsFromAttachmentsEvenInAVectorThatGrows) {
  const std::string include = "<x:Include xmlns:x='urn:x' href='cid:one'/>";
  const std::string images =
      Element("ns3:base64Binary", include) + Repeat(Element("ns3:base64Binary", "YQ=="), 40);
  const std::string envelope = Envelope(
      Response("GetAlarmFaces", Element("ns4:Images", images) + Element("ns4:Snapshot", include)));
  const std::string raw = std::string("\r\n--B\0\0x", 8);  // Almost a boundary.
  const Answered call(kovra::soap_call___ns1__GetAlarmFaces,
                      Http("--B\r\nContent-Type: text/xml\r\n\r\n" + envelope +
                               "\r\n--B\r\nContent-ID: <one>\r\n\r\n" + raw + "\r\n--B--\r\n",
                           "200 OK", "multipart/related; boundary=B"));
  ASSERT_EQ(call.status, SOAP_OK);
  const kovra::ns4__ImageList& list = *call.response.GetAlarmFacesResult;
  EXPECT_EQ(BytesOf(*list.Snapshot), raw);
  EXPECT_EQ(BytesOf(list.Images->items.front()), raw);
  EXPECT_EQ(BytesOf(list.Images->items.back()), "a");
}

}  // namespace
