// Every operation against a description of the service that shares nothing with the catalogue.
#include <map>
#include <sstream>

#include "tests/binding/messages.h"
#include "tests/support/printed.h"

namespace {

// Maps a record type to its members, written as name=type and separated by spaces. Their order is
// the order in which the binding must write them. A type with a prefix is looked up here or is an
// array, and one without is a key of kValues. Member tags take the prefix of the record and not of
// the member's type: Files in ns4:Media is the element ns4:Files although its type is
// ns3:ArrayOfstring.
const std::map<std::string, std::string> kRecords = {
    {"ns4:VistrelAlarm",
     "CameraId=string FacePosition=string FaceSize=int FrameImage=base64Binary "
     "FrameIndex=unsignedLong Id=int Quality=int Score=int SubjectCode=string "
     "SubjectFaceImage=base64Binary SubjectGroup=string SubjectId=int "
     "SubjectLastName=string SubjectModelImage=base64Binary SubjectName=string "
     "TimeStamp=dateTime"},
    {"ns4:Camera",
     "Address=string BioEnrollment=boolean CameraId=string CameraType=ns4:CameraTypes "
     "Comments=string ExtraPath=string GraphicsCard=int Model=string Password=string "
     "Path=string Port=int Product=string Protocol=string Transport=string User=string"},
    {"ns4:CameraSettings",
     "Comments=string ConnectionTimeOut=int DesiredFPS=double Device=string "
     "EnableBioEnrollment=boolean EnableBioMarketing=boolean ExtraPath=string Fps=int "
     "GraphicsCard=int GridPosition=string Height=int IPAddress=string ImageRotation=int "
     "IsOffline=boolean IsPreview=boolean IsTemp=boolean Name=string Password=string "
     "Path=string Port=int Protocol=string Roi=string Status=string Timeout=int "
     "Type=string User=string Width=int"},
    {"ns4:Candidate",
     "SubjectCode=string SubjectComments=string SubjectLastName=string SubjectName=string"
     " SubjectPhoto=base64Binary SubjectScore=int"},
    {"ns4:DatabaseStatistics", "Alarms=int Photos=int Size=long Subjects=int"},
    {"ns4:DetectionSettings", "DetectionThreshold=int MinimumFaceSize=int QualityThreshold=int"},
    {"ns4:FaceDetails",
     "FaceImage=base64Binary FaceLocation=ns5:PointF Quality=double Score=double Size=int"},
    {"ns4:FaceInfo",
     "FaceImage=base64Binary FaceLocation=ns5:Rectangle Quality=double Score=double "
     "Timestamp=dateTime"},
    {"ns4:GroupInfo",
     "Color=string Comments=string Created=dateTime EnableIdentificationThreshold=boolean"
     " IdentificationThreshold=int IsActive=boolean LastUpdate=dateTime "
     "Maintenance=boolean Name=string Popup=boolean"},
    {"ns4:ImageList", "Images=ns3:ArrayOfbase64Binary Snapshot=base64Binary"},
    {"ns4:Media",
     "BioEnrollment=boolean CameraId=string CameraType=ns4:CameraTypes Comments=string "
     "Files=ns3:ArrayOfstring"},
    {"ns4:MobileDevice", "Comments=string Created=dateTime Id=int Name=string Token=string"},
    {"ns4:SubjectDetails",
     "Active=boolean Comments=string ExpiryDate=dateTime Group=string LastName=string "
     "Name=string UserCode=string"},
    {"ns4:SubjectInfo",
     "Active=boolean BioLastUpdate=dateTime BioUpdates=int Comments=string "
     "Created=dateTime ExpiryDate=dateTime Group=string LastName=string "
     "LastUpdate=dateTime Name=string SubjectPhoto=base64Binary UserCode=string"},
    {"ns5:PointF", "x=float y=float"},
    {"ns5:Rectangle", "height=int width=int x=int y=int"},
    {"ns6:KeyValuePairOfstringdateTime", "key=string value=dateTime"},
    {"ns6:KeyValuePairOfstringdouble", "key=string value=double"},
    {"ns6:KeyValuePairOfstringstring", "key=string value=string"},
};

// A value as a server may send it and as the binding writes it. The two differ, so that only a
// reader of the right type turns the one into the other.
struct Sample {
  std::string loose;
  std::string canonical;
};

// The values sit where a wrong type would show. 16777217 is 2 to the 24th plus 1, which a float
// rounds to 16777216 and a double keeps. The unsignedLong is the largest there is and does not fit
// a signed type. The int is the lowest one, behind a space and a leading zero. The string keeps
// its leading space, and its CDATA comes back escaped. The time moves from +02:00 to UTC and loses
// its fraction. The base64 text loses its line break, and the camera type 2 turns into its name.
const std::map<std::string, Sample> kValues = {
    {"string", {" Zo&#235; <![CDATA[<&>]]>", " Zo\xC3\xAB &lt;&amp;&gt;"}},
    {"int", {" -02147483648", "-2147483648"}},
    {"long", {"-09223372036854775807", "-9223372036854775807"}},
    {"unsignedLong", {"018446744073709551615", "18446744073709551615"}},
    {"boolean", {"1", "true"}},
    {"float", {"16777217.0", "16777216"}},
    {"double", {"16777217.50", "16777217.5"}},
    {"dateTime", {"2026-07-15T14:00:01.25+02:00", "2026-07-15T12:00:01Z"}},
    {"base64Binary", {"AAH+\n/w==", "AAH+/w=="}},
    {"ns4:CameraTypes", {"2", "H26X"}},
};

// Declared ahead because the two functions call each other: a record has members, and a member may
// be a record again.
Sample Members(const std::string& prefix, const std::string& members);

// Builds one element of the given type in both forms. Simple values end the recursion; arrays and
// records go through Members.
Sample Filled(const std::string& tag, const std::string& type) {
  if (const auto value = kValues.find(type); value != kValues.end()) {
    return {Element(tag, value->second.loose), Element(tag, value->second.canonical)};
  }
  // Every type that gets this far must start with a prefix of exactly four characters, such as ns4
  // and its colon.
  const std::string prefix = type.substr(0, 4);
  std::string members;
  if (type.substr(4).starts_with("ArrayOf")) {
    // Skips the prefix and the seven letters of ArrayOf. From ns4:ArrayOfFaceInfo come two members
    // FaceInfo=ns4:FaceInfo, and from ns3:ArrayOfint two members int=int, because the items of ns3
    // arrays are simple types without a prefix. Two items show that the reader goes on after the
    // first.
    const std::string item = type.substr(11);
    members = Repeat(item + '=' + (prefix == "ns3:" ? item : prefix + item) + ' ', 2);
  } else {
    // A type that is missing from the table throws here, so a misspelled description cannot pass
    // unnoticed.
    members = kRecords.at(type);
  }
  const Sample content = Members(prefix, members);
  // Only the canonical form names its type. The reader has to manage with the element name alone,
  // while the writer must add the attribute to records and arrays, though not to simple values.
  return {Element(tag, content.loose), Element(tag, content.canonical, "xsi:type=\"" + type + '"')};
}

// The loose form has the members backwards.
Sample Members(const std::string& prefix, const std::string& members) {
  // With no members both forms stay empty, which is how an operation without parameters gets an
  // empty request element.
  Sample all;
  std::istringstream list(members);
  for (std::string member; list >> member;) {
    const std::size_t equals = member.find('=');
    const Sample one = Filled(prefix + member.substr(0, equals), member.substr(equals + 1));
    // Each new member goes in front of the loose text and behind the canonical one. For x=float
    // y=float the loose form has y before x, so the reader must accept any order and the writer
    // must restore the described one.
    all = {one.loose + all.loose, all.canonical + one.canonical};
  }
  return all;
}

// Sends the request that it reads from `request`, and gives back the response as written again.
template <class Request, class Response, auto call>
std::string Exchange(int k, soap* server, const std::string& request) {
  Request parameters;
  Response response;
  // Type numbers run in pairs along the table: the first operation has 51 and 52, and GetAlarm at
  // index 22 has 95 and 96. The rows of kOperations must therefore keep their order.
  EXPECT_EQ(parameters.soap_type(), 51 + 2 * k);
  EXPECT_EQ(response.soap_type(), 52 + 2 * k);
  // What the members of `parameters` point to belongs to this context, so it has to live until the
  // call has been made.
  const Reading source(request, SOAP_XML_STRICT);
  EXPECT_EQ(parameters.soap_get(source, nullptr, nullptr), &parameters);
  EXPECT_EQ(call(server, "http://server/", nullptr, &parameters, &response), SOAP_OK);
  // The response's data belongs to `server`, which the caller keeps alive, so it can still be
  // written here.
  return WrittenObject(response);
}

// Fills the first two fields of a row from one name: the text, and the Exchange instance for that
// operation's request, response and call.
#define OPERATION(name)                                                 \
#name, Exchange < kovra::_ns1__##name, kovra::_ns1__##name##Response, \
      kovra::soap_call___ns1__##name>

// One row per operation. `parameters` uses the member notation of kRecords, and `result` is a
// single type name.
const struct {
  std::string name;
  std::string (*exchange)(int, soap*, const std::string&);
  std::string parameters;
  std::string result;
} kOperations[] = {
    {OPERATION(GetServiceID), "", "string"},
    {OPERATION(GetActiveCameras), "", "ns3:ArrayOfstring"},
    {OPERATION(GetInactiveCameras), "", "ns3:ArrayOfstring"},
    {OPERATION(GetRunningCameras), "", "ns3:ArrayOfstring"},
    {OPERATION(GetAddressCamera), "cameraName=string", "string"},
    {OPERATION(GetCameraSettings), "cameraName=string", "ns4:CameraSettings"},
    {OPERATION(EnrollUser), "sInfo=ns4:SubjectInfo images=ns4:ImageList", "boolean"},
    {OPERATION(UpdateUser), "sInfo=ns4:SubjectInfo images=ns4:ImageList", "boolean"},
    {OPERATION(UpdateUserDetails), "sInfo=ns4:SubjectDetails", "boolean"},
    {OPERATION(DeleteUser), "SubjectCode=string", "boolean"},
    {OPERATION(GetUserInfo), "SubjectCode=string", "ns4:SubjectInfo"},
    {OPERATION(GetUserPhotos), "SubjectCode=string", "ns4:ImageList"},
    {OPERATION(ListUsers), "", "ns3:ArrayOfstring"},
    {OPERATION(GetLastAlarmID), "", "int"},
    {OPERATION(GetLastIdentificationAlarmID), "", "int"},
    {OPERATION(GetLastDetectionAlarmID), "", "int"},
    {OPERATION(GetFrameImage), "al_id=int", "base64Binary"},
    {OPERATION(GetAlarmFaces), "al_id=int", "ns4:ImageList"},
    {OPERATION(GetAlarmFacesWithScore), "al_id=int", "ns4:ArrayOfFaceInfo"},
    {OPERATION(GetAlarmIDSince), "id=int", "ns3:ArrayOfint"},
    {OPERATION(GetIdentificationAlarmIDSince), "id=int", "ns3:ArrayOfint"},
    {OPERATION(GetDetectionAlarmIDSince), "id=int", "ns3:ArrayOfint"},
    {OPERATION(GetAlarm), "alarmId=int withFrame=boolean", "ns4:VistrelAlarm"},
    {OPERATION(GetAlarmIDsWithFilter),
     "keyword=string startDate=dateTime endDate=dateTime startTime=dateTime "
     "endTime=dateTime detection=boolean identification=boolean",
     "ns3:ArrayOfint"},
    {OPERATION(SearchAlarmIDs),
     "keyword=string startDate=dateTime endDate=dateTime startTime=dateTime "
     "endTime=dateTime detection=boolean identification=boolean offset=int size=int "
     "total=int",
     "ns3:ArrayOfint"},
    {OPERATION(GetGroupInfo), "name=string", "ns4:GroupInfo"},
    {OPERATION(DetectFaces), "image=base64Binary settings=ns4:DetectionSettings",
     "ns4:ArrayOfFaceDetails"},
    {OPERATION(VerifySubject), "images=ns3:ArrayOfbase64Binary subjectCode=string", "double"},
    {OPERATION(VerifyImages), "trainingImage=base64Binary testImage=base64Binary", "double"},
    {OPERATION(IdentifySubject), "images=ns3:ArrayOfbase64Binary maxNumberOfCandidates=int",
     "ns6:ArrayOfKeyValuePairOfstringdouble"},
    {OPERATION(ListGroups), "", "ns6:ArrayOfKeyValuePairOfstringstring"},
    {OPERATION(ListDevices), "", "ns4:ArrayOfMobileDevice"},
    {OPERATION(ListUpdateUsers), "", "ns6:ArrayOfKeyValuePairOfstringdateTime"},
    {OPERATION(InsertDevice), "name=string token=string comments=string", "int"},
    {OPERATION(UpdateDevice), "name=string token=string comments=string", "boolean"},
    {OPERATION(GetDevice), "token=string", "ns4:MobileDevice"},
    {OPERATION(DeleteDevices), "tokens=ns3:ArrayOfstring", "boolean"},
    {OPERATION(InsertGroup), "grInfo=ns4:GroupInfo", "int"},
    {OPERATION(UpdateGroup), "oldName=string grInfo=ns4:GroupInfo", "int"},
    {OPERATION(DeleteGroup), "groupName=string", "int"},
    {OPERATION(GetDatabaseStatistic), "", "ns4:DatabaseStatistics"},
    {OPERATION(GetCandidates), "alarmID=int", "ns4:ArrayOfCandidate"},
    {OPERATION(ChangeSettings),
     "detectionThreshold=int identificationThreshold=int qualityThreshold=int", "boolean"},
    {OPERATION(AddCamera), "camera=ns4:Camera", "boolean"},
    {OPERATION(AddMedia), "media=ns4:Media", "boolean"},
    {OPERATION(UpdateCamera), "cameraInfo=ns4:Camera oldCameraId=string", "boolean"},
    {OPERATION(UpdateMedia), "mediaInfo=ns4:Media oldMediaId=string", "boolean"},
    {OPERATION(DeleteSource), "sourceId=string", "boolean"},
    {OPERATION(StartSource), "sourceId=string posX=int posY=int", "boolean"},
    {OPERATION(StopSource), "sourceId=string", "boolean"},
    {OPERATION(LogIn), "uniqueID=string deviceName=string", "int"},
    {OPERATION(LogOut), "uniqueID=string", "boolean"},
    {OPERATION(ListBioIDDevices), "", "ns3:ArrayOfstring"},
};

TEST(Operations, EachWritesItsRequestAndReadsItsAnswer) {
  int k = 0;
  for (const auto& [name, exchange, parameters, result] : kOperations) {
    SCOPED_TRACE(name);
    const std::string tag = "ns1:" + name;
    // Parameters are elements of the service's own namespace, hence the prefix ns1, even where
    // their types come from another.
    const Sample request = Members("ns1:", parameters);
    // Filled already supplies the Result element, so only the Response element is wrapped around
    // it below.
    const Sample answer = Filled(tag + "Result", result);
    const std::string http = Http(Envelope(Element(tag + "Response", answer.loose)));
    // Strict mode makes a missing required member or a malformed value in the answer an error.
    MemoryContext server(http, SOAP_XML_STRICT);

    // Must come before the checks on `server.sent`, since this is what makes the call. The answer
    // went in loose and has to come out canonical.
    EXPECT_EQ(exchange(k, server, Element(tag, request.loose)),
              Element(tag + "Response", answer.canonical));
    EXPECT_EQ(BodyOf(server.sent), Element(tag, request.canonical));
    // The first six rows belong to one service contract and the rest to the other. The index moves
    // on only here, after `exchange` has used it.
    const std::string contract = k++ < 6 ? "IBioBasicService/" : "IBasicVistrelService/";
    // The line breaks and quotes on both sides make this match the whole header line, not just a
    // part of a longer action.
    EXPECT_PRED2(Contains, server.sent,
                 "\r\nSOAPAction: \"http://tempuri.org/" + contract + name + "\"\r\n");
  }
}

}  // namespace
