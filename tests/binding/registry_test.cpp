#include <set>

#include "tests/binding/messages.h"

namespace {

TEST(Registry, InstantiatesAndDeletesExactlyTheNumberedTypes) {
  const std::set<int> stringAliases = {11, 13, 17, 30, 34, 188, 190};
  std::set<int> made = {8,   10,  12,  14,  15,  16,  18,  19,  23,  24,  27,  28,  31,
                        32,  35,  36,  38,  39,  41,  43,  45,  46,  47,  49,  187, 189,
                        191, 193, 221, 222, 223, 225, 229, 231, 234, 237, 239, 241};
  for (int id = 51; id <= 185; ++id) made.insert(id);
  for (int k = 0; k < 53; ++k) made.insert(245 + 4 * k);
  const std::set<int> envelopeRecords = {454, 455, 457, 460, 461};

  MemoryContext context;
  for (int id = -1; id < 470; ++id) {
    SCOPED_TRACE(id);
    const bool isMade = made.contains(id) || stringAliases.contains(id);
    ASSERT_EQ(kovra::soap_instantiate(context, id, nullptr, nullptr, nullptr) != nullptr, isMade);
    if (isMade) {
      EXPECT_EQ(context->clist->type, stringAliases.contains(id) ? 10 : id);
    }
    soap_clist empty = {nullptr, nullptr, id, -1, nullptr};
    EXPECT_EQ(kovra::soap_fdelete(context, &empty) == 0, isMade || envelopeRecords.contains(id));

    const bool ofEnvelope = std::set{7, 8, 9, 10, 12, 15, 16}.contains(id);
    EXPECT_EQ(::soap_instantiate(context, id, nullptr, nullptr, nullptr) != nullptr, ofEnvelope);
    EXPECT_EQ(::soap_fdelete(context, &empty) == 0, ofEnvelope);
  }
  EXPECT_EQ(context->error, SOAP_OK);
}

TEST(Registry, NumbersTheDataContractsInTheirOrder) {
  int id = 157;
  for (const std::string name : {"ns3:ArrayOfstring",
                                 "ns3:ArrayOfbase64Binary",
                                 "ns3:ArrayOfint",
                                 "ns4:CameraSettings",
                                 "ns4:SubjectInfo",
                                 "ns4:ImageList",
                                 "ns4:SubjectDetails",
                                 "ns4:ArrayOfFaceInfo",
                                 "ns4:FaceInfo",
                                 "ns4:VistrelAlarm",
                                 "ns4:GroupInfo",
                                 "ns4:DetectionSettings",
                                 "ns4:ArrayOfFaceDetails",
                                 "ns4:FaceDetails",
                                 "ns4:ArrayOfMobileDevice",
                                 "ns4:MobileDevice",
                                 "ns4:DatabaseStatistics",
                                 "ns4:ArrayOfCandidate",
                                 "ns4:Candidate",
                                 "ns4:Camera",
                                 "ns4:Media",
                                 "ns5:Rectangle",
                                 "ns5:PointF",
                                 "ns6:ArrayOfKeyValuePairOfstringdouble",
                                 "ns6:KeyValuePairOfstringdouble",
                                 "ns6:ArrayOfKeyValuePairOfstringstring",
                                 "ns6:KeyValuePairOfstringstring",
                                 "ns6:ArrayOfKeyValuePairOfstringdateTime",
                                 "ns6:KeyValuePairOfstringdateTime"}) {
    const Reading context("");
    EXPECT_EQ(kovra::soap_instantiate_xsd__anyType(context, -1, name.c_str(), nullptr, nullptr)
                  ->soap_type(),
              id++);
  }
}

TEST(Registry, EntersANewStringUnderTheTypeThatWasAskedFor) {
  MemoryContext context;
  for (const int type : {10, 11, 15, 190}) {
    const std::string id = '#' + std::to_string(type);
    kovra::soap_class_id_enter(context, id.c_str(), nullptr, type, sizeof(std::string), nullptr,
                               nullptr);
    EXPECT_EQ(soap_lookup_type(context, id.c_str()), type);
  }
}

TEST(Registry, ACallersOwnCopiesAreNotLimited) {
  MemoryContext context;
  const std::string source(1 << 20, 'x');
  for (int mebibytes = 0; mebibytes < 300; ++mebibytes) {
    std::vector<std::string> items(2);
    kovra::soap_copy_std__string(context, 10, 10, items.data(), 0, &source, nullptr);
    kovra::soap_container_insert(context, 10, 221, &items, 1, &source, nullptr);
    ASSERT_TRUE(items[0] == source && items[1] == source) << mebibytes;
  }
}

TEST(Registry, MakesArraysOfBoundObjects) {
  MemoryContext context;
  for (const int count : {0, 3}) {
    std::size_t size = 1;
    const auto* blobs =
        kovra::soap_instantiate_xsd__base64Binary(context, count, nullptr, nullptr, &size);
    ASSERT_NE(blobs, nullptr);
    EXPECT_EQ(size, count * sizeof *blobs);
    EXPECT_EQ(context->clist->size, count);
    for (int i = 0; i < count; ++i) EXPECT_EQ(blobs[i].soap, context);
  }
  EXPECT_EQ(
      kovra::soap_instantiate___ns1__LogIn(context, -2, nullptr, nullptr, nullptr)->ns1__LogIn,
      nullptr);
}

TEST(Registry, ResettingBindsAndEmptiesButFreesNothing) {
  MemoryContext context;
  char literal[] = "<x/>";
  kovra::xsd__base64Binary_ wrapper;
  wrapper.__item.__size = 3;
  wrapper.xsd__anyType::__item = literal;
  wrapper.soap_default(context);
  EXPECT_EQ(std::tuple(wrapper.soap, wrapper.__item.soap, wrapper.__item.__size),
            std::tuple(context.operator->(), context.operator->(), 0));
  EXPECT_EQ(wrapper.xsd__anyType::__item, nullptr);

  kovra::ns4__Candidate candidate;
  kovra::ns4__ArrayOfCandidate array;
  array.items = {&candidate};
  array.soap_default(nullptr);
  EXPECT_TRUE(array.items.empty());
}

}  // namespace
