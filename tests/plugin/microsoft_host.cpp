// A host as Microsoft's compiler lays it out, with its own declaration of the interface and a plain
// virtual destructor. It is built freestanding, so it includes nothing.

using u8 = unsigned char;
using u32 = unsigned;
using u64 = unsigned long long;

struct NameValue {
  char name[65];
  char value[257];
};

struct Model1 {
  virtual ~Model1() = 0;
  virtual bool Initialize() = 0;
  virtual bool Uninitialize() = 0;
  virtual bool GetModelInfo(void*) = 0;
  virtual bool GetModelNumber(u32*) = 0;
  virtual bool GetRootChannelTypeCount(u32*) = 0;
  virtual bool GetRootChannelTypes(void*, u32) = 0;
  virtual bool GetChannelTypeCount(u32*) = 0;
  virtual bool GetChannelTypes(void*, u32) = 0;
  virtual bool GetChildChannelTypeCount(const char*, u32*) = 0;
  virtual bool GetChildChannelTypes(const char*, void*, u32) = 0;
  virtual bool GetModelId(u64*) = 0;
  virtual bool SetModelId(u64) = 0;
  virtual bool GetHostFlag(u8*) = 0;
  virtual bool Connect(bool) = 0;
  virtual bool Disconnect(bool) = 0;
  virtual bool GetConnectionState(u32*) = 0;
  virtual bool GetChannelCount(u64, u32*) = 0;
  virtual bool GetChannelIndex(u64, u64, u32*) = 0;
  virtual bool GetChannelId(u64, u32, u64*) = 0;
  virtual bool SetChannelId(u64, u32, u64) = 0;
  virtual bool GetChannelName(u64, char*) = 0;
  virtual bool SetChannelName(u64, const char*) = 0;
  virtual bool GetChannelEnabled(u64, u8*) = 0;
  virtual bool SetChannelEnabled(u64, u8) = 0;
  virtual bool CheckChannelCount(u32, const char*) = 0;
  virtual bool AddChannel(u64, u64, const char*) = 0;
  virtual bool RemoveChannel(u64, u64) = 0;
  virtual bool GetModelProperties(void**, u32*) = 0;
  virtual bool ReleaseModelProperties(void**, u32) = 0;
  virtual bool GetChannelProperties(void**, u32*) = 0;
  virtual bool ReleaseChannelProperties(void**, u32) = 0;
  virtual bool GetModelPropertyCount(u32*) = 0;
  virtual bool GetModelPropertyValues(NameValue*) = 0;
  virtual bool SetModelPropertyValues(const NameValue*, u32) = 0;
  virtual bool GetChannelAttributeCount(u64, u32*) = 0;
  virtual bool GetChannelAttributes(u64, NameValue*, u32) = 0;
  virtual bool SetChannelAttributes(u64, const NameValue*, u32) = 0;
  virtual bool GetChannelTypeExtras(void**, u32*) = 0;
  virtual bool ReleaseChannelTypeExtras(void**, u32) = 0;
  virtual bool SetDataCallback(void (*)(u64, u64, const char*, u32, void*), void*) = 0;
  virtual bool SetEventCallback(void (*)(u64, u32, void*), void*) = 0;
  virtual bool GetModelText(char*) = 0;
  virtual bool GetConnectionKind(char*) = 0;
};

struct Model2 : Model1 {
  virtual bool GetModelText2(char*) = 0;
  virtual bool GetEventCodeCount(const char*, u32*) = 0;
  virtual bool GetEventCodes(const char*, u32*, u32) = 0;
  virtual bool SetHostFlag(u8) = 0;
};

static volatile bool arrived;
static volatile u32 lastEvent;

static void Copy(char* to, const char* from) {
  while ((*to++ = *from++)) continue;
}

static void OnData(u64, u64, const char* text, u32, void* message) {
  Copy(static_cast<char*>(message), text);
  arrived = true;
}

static void OnEvent(u64, u32 code, void*) { lastEvent = code; }

#define CHECK(condition) \
  if (!(condition)) return __LINE__

// Runs a model until one message has arrived. Answers 0, or the line of the check that failed.
extern "C" __declspec(dllexport) int RunHost(Model2* (*create)(), const char* port, char* message,
                                             void (*pause)()) {
  static NameValue setting = {"ModelKovraServerPort", ""};
  static char text[257];
  u32 number = 0, codes[2];
  u8 flag = 0;
  void* lent = nullptr;

  Model2* model = create();
  CHECK(model->GetModelNumber(&number) && number == 16);
  CHECK(model->GetModelProperties(&lent, &number) && model->ReleaseModelProperties(&lent, number));
  CHECK(model->GetConnectionKind(text) && text[0] == 'Q');
  CHECK(model->GetEventCodes("ID_KOVRA_CH", codes, 2) && codes[1] == 3903);
  CHECK(model->SetHostFlag(7) && model->GetHostFlag(&flag) && flag == 7);

  Copy(setting.value, port);
  CHECK(model->SetModelId(5) && model->AddChannel(5, 1, "ID_KOVRA_CH"));
  CHECK(model->SetModelPropertyValues(&setting, 1));
  CHECK(model->SetDataCallback(OnData, message) && model->SetEventCallback(OnEvent, nullptr));
  CHECK(model->Initialize() && model->Connect(true));
  for (int patience = 6000; !arrived && patience > 0; --patience) pause();

  delete model;
  CHECK(lastEvent == 3600);
  return 0;
}
