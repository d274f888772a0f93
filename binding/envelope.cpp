// The envelope's types, and its registry of them.
#include "binding/envelope.h"

#include <initializer_list>

#include "binding/forms.h"
#include "binding/holders.h"

namespace {

using namespace codec;

// Connects the shared codec with this registry: the functions are those defined at the end, which
// find a type by its id through soap_types::Find.
constexpr Unit kUnit = {soap_getelement, soap_putelement, soap_class_id_enter, soap_fdelete,
                        nullptr};

template <class T>
constexpr Type Describe(int id, const char* name, const char* defaultTag, const Form& form,
                        std::span<const Member> members = {}) {
  // Text types of the String kind all refer to the one std::string type; the others have null
  // here.
  const Type* madeAs = form.kind == Kind::String ? &KOVRA_TYPE(std__string) : nullptr;
  // The addresses of the form and of the members are kept, so both must be constants that last as
  // long as the program. That is why the adapted forms below have names of their own.
  return {id, name, defaultTag, &form, &kUnit, &kHolder<T>, madeAs, nullptr, nullptr, members};
}

// Works on a copy, so the form it starts from keeps its own writer.
constexpr Form WithWriter(Form form, Writer* write) {
  form.write = write;
  return form;
}

// A fault's code is held as the runtime's normal form of a qualified name.
int WriteCode(soap* context, const Type& type, const char* tag, int id, const void* value,
              const char* xsiType) {
  // Turns the normal form, with the namespace in quotes, back into a prefix and a local name.
  // WriteCString takes the place where a pointer is held, hence the address of the local variable.
  const char* text = soap_QName2s(context, *static_cast<char* const*>(value));
  return WriteCString(context, type, tag, id, &text, xsiType);
}

int WriteReasonText(soap* context, const Type& type, const char* tag, int id, const void* value,
                    const char* xsiType) {
  // An attribute that is set goes out with the next start tag, so this has to come before the
  // element is written. Without a language there is no attribute.
  if (context->lang && soap_set_attr(context, "xml:lang", context->lang, 1)) return context->error;
  return WriteCString(context, type, tag, id, value, xsiType);
}

// The text is XML already and goes out without escaping. The id and the type name have no place in
// it and are ignored.
int WriteLiteral(soap* context, const Type&, const char* tag, int, const void* value, const char*) {
  return soap_outliteral(context, tag, static_cast<char* const*>(value), nullptr);
}

// A detail's `fault` and `__type` together: one element of whatever type the registry knows.
constexpr Form kDetailObject = {
    Kind::Literal,
    [](soap* context, const Type&, const char*, void* location, const char*) {
      // The table gives the address of `__type`. The cast to the whole record holds only while
      // that is the first member.
      auto& detail = *static_cast<SOAP_ENV__Detail*>(location);
      // Asked before soap_getelement, which reads past the element and its attributes.
      const bool isReference = IsReference(context);
      detail.fault = soap_getelement(context, &detail.__type);
      // A C string that is yet to come has no address, only a place in a waiting list.
      if (isReference && (detail.__type == 4 || detail.__type == 5)) detail.fault = nullptr;
      // Without an object the type must be 0 too. No type in the registry has that id, so a later
      // write or mark of this detail passes over it.
      if (!detail.fault) detail.__type = 0;
      // A null `fault` is not a failure in itself, as the dropped reference above shows; only the
      // context's error decides.
      return context->error ? nullptr : location;
    },
    [](soap* context, const Type&, const char*, int id, const void* value, const char*) {
      const auto& detail = *static_cast<const SOAP_ENV__Detail*>(value);
      return soap_putelement(context, detail.fault, "fault", id, detail.__type);
    },
    ResetToZero,
    [](soap* context, const Type&, const void* value) {
      // This comes down to marking C strings, the only kind that soap_markelement follows.
      const auto& detail = *static_cast<const SOAP_ENV__Detail*>(value);
      soap_markelement(context, detail.fault, detail.__type);
    },
};

constexpr Form kCodeForm = WithWriter(kQNameCString, WriteCode);
constexpr Form kReasonTextForm = WithWriter(kCString, WriteReasonText);
constexpr Form kLiteralForm = WithWriter(kUnclaimed, WriteLiteral);
// The same id as type__QName and the same held type; only the writer differs. Find returns the
// registered type for that id, not this one.
constexpr Type kCode = Describe<char*>(5, "", nullptr, kCodeForm);
constexpr Type kReasonText = Describe<char*>(4, "", nullptr, kReasonTextForm);
// This type and the next have id 0, which Find does not know. They are reached only through the
// members of a detail.
constexpr Type kLiteral = Describe<char*>(0, "", nullptr, kLiteralForm);
constexpr Type kObject = Describe<SOAP_ENV__Detail>(0, "", nullptr, kDetailObject);

// Ties a tag to the type that handles it and to the function that finds the member within its
// record. A tag that begins with a colon matches by local name, whatever the namespace.
#define MEMBER(tag, type, Record, name) \
  { tag, &(type), Locate<Record, &Record::name> }

constexpr Member kErrorDataMembers[] = {
    MEMBER(":errorCode", KOVRA_TYPE(int), errorData, errorCode),
    MEMBER(":errorInfo", KOVRA_TYPE(std__string), errorData, errorInfo),
};
// A Subcode is again a Code behind a pointer, so codes can be nested.
constexpr Member kCodeMembers[] = {
    MEMBER("SOAP-ENV:Value", kCode, SOAP_ENV__Code, SOAP_ENV__Value),
    MEMBER("SOAP-ENV:Subcode", KOVRA_TYPE(PointerToSOAP_ENV__Code), SOAP_ENV__Code,
           SOAP_ENV__Subcode),
};
constexpr Member kReasonMembers[] = {
    MEMBER("SOAP-ENV:Text", kReasonText, SOAP_ENV__Reason, SOAP_ENV__Text),
};
// There is no entry for `fault` itself, since kObject reads and writes it together with `__type`.
constexpr Member kDetailMembers[] = {
    MEMBER("-fault", kObject, SOAP_ENV__Detail, __type),  // The first member stands for the record.
    MEMBER("-any", kLiteral, SOAP_ENV__Detail, __any),
};
// One record serves both versions of SOAP: the first four members are the fault of 1.1, the others
// that of 1.2. Those that a message lacks stay null.
constexpr Member kFaultMembers[] = {
    MEMBER(":faultcode", kCode, SOAP_ENV__Fault, faultcode),
    MEMBER(":faultstring", KOVRA_TYPE(string), SOAP_ENV__Fault, faultstring),
    MEMBER(":faultactor", KOVRA_TYPE(string), SOAP_ENV__Fault, faultactor),
    MEMBER(":detail", KOVRA_TYPE(PointerToSOAP_ENV__Detail), SOAP_ENV__Fault, detail),
    MEMBER("SOAP-ENV:Code", KOVRA_TYPE(PointerToSOAP_ENV__Code), SOAP_ENV__Fault, SOAP_ENV__Code),
    MEMBER("SOAP-ENV:Reason", KOVRA_TYPE(PointerToSOAP_ENV__Reason), SOAP_ENV__Fault,
           SOAP_ENV__Reason),
    MEMBER("SOAP-ENV:Node", KOVRA_TYPE(string), SOAP_ENV__Fault, SOAP_ENV__Node),
    MEMBER("SOAP-ENV:Role", KOVRA_TYPE(string), SOAP_ENV__Fault, SOAP_ENV__Role),
    MEMBER("SOAP-ENV:Detail", KOVRA_TYPE(PointerToSOAP_ENV__Detail), SOAP_ENV__Fault,
           SOAP_ENV__Detail),
};

}  // namespace

namespace soap_types {

// The first argument is the id by which the runtime and Find know the type. It must be unique
// among the types in Find, which returns the first match.
constexpr Type type_int = Describe<int>(1, "xsd:int", "int", kNumber<int, soap_inint, soap_outint>);
constexpr Type type_byte =
    Describe<char>(3, "xsd:byte", "byte", kNumber<char, soap_inbyte, soap_outbyte>);
constexpr Type type_string = Describe<char*>(4, "xsd:string", "byte", kCString);
constexpr Type type__QName = Describe<char*>(5, "xsd:QName", "byte", kQNameCString);
constexpr Type type_errorData =
    Describe<errorData>(7, "errorData", "errorData", kFaultData, kErrorDataMembers);
// Shares its XML name with type_string. Where only the name is known, soap_getelement chooses this
// one.
constexpr Type type_std__string = Describe<std::string>(8, "xsd:string", "string", kString);
constexpr Type type_SOAP_ENV__Header =
    Describe<SOAP_ENV__Header>(9, "", "SOAP-ENV:Header", kEnvelopeRecord);
constexpr Type type_SOAP_ENV__Code =
    Describe<SOAP_ENV__Code>(10, "", "SOAP-ENV:Code", kEnvelopeRecord, kCodeMembers);
constexpr Type type_SOAP_ENV__Detail =
    Describe<SOAP_ENV__Detail>(12, "", "SOAP-ENV:Detail", kEnvelopeRecord, kDetailMembers);
constexpr Type type_SOAP_ENV__Reason =
    Describe<SOAP_ENV__Reason>(15, "", "SOAP-ENV:Reason", kEnvelopeRecord, kReasonMembers);
constexpr Type type_SOAP_ENV__Fault =
    Describe<SOAP_ENV__Fault>(16, "", "SOAP-ENV:Fault", kEnvelopeRecord, kFaultMembers);
constexpr Type type_PointerToSOAP_ENV__Code = PointerTo(11, type_SOAP_ENV__Code, kPointer);
constexpr Type type_PointerToSOAP_ENV__Detail = PointerTo(17, type_SOAP_ENV__Detail, kPointer);
constexpr Type type_PointerToSOAP_ENV__Reason = PointerTo(18, type_SOAP_ENV__Reason, kPointer);

// The pointer types are left out: no function that goes by id knows them.
const Type* Find(int id) {
  for (const Type* type : {&type_int, &type_byte, &type_string, &type__QName, &type_errorData,
                           &type_std__string, &type_SOAP_ENV__Header, &type_SOAP_ENV__Code,
                           &type_SOAP_ENV__Detail, &type_SOAP_ENV__Reason, &type_SOAP_ENV__Fault}) {
    if (type->id == id) return type;
  }
  return nullptr;
}

}  // namespace soap_types

namespace {

// A type that may stand in a detail or as an independent element, or null.
const Type* FindContent(int id) {
  // Leaves out the records of the envelope itself: id 8, a string, is found, while id 16, a whole
  // fault, gives null, as does an unknown id.
  const Type* type = soap_types::Find(id);
  return type && type->kind() != Kind::EnvelopeRecord ? type : nullptr;
}

// The server's errorData is known by its local name alone.
const char* PatternOf(const Type& type) {
  return type.kind() == Kind::FaultData ? ":errorData" : type.name;
}

}  // namespace

// Reads one element of a type not known beforehand and reports which it was. A type id already
// recorded comes first; failing that, the name decides among five types.
void* soap_getelement(soap* context, int* typeId) {
  if (soap_peek_element(context)) return nullptr;

  *typeId = RecordedType(context);
  if (const Type* type = FindContent(*typeId)) return GetElement(context, *type, PatternOf(*type));

  // An xsi:type outranks the tag, so <note xsi:type="xsd:int">5</note> is read as an int.
  const char* name = *context->type ? context->type : context->tag;
  for (const Type* type : {&KOVRA_TYPE(std__string), &KOVRA_TYPE(byte), &KOVRA_TYPE(int),
                           &KOVRA_TYPE(errorData), &KOVRA_TYPE(_QName)}) {
    // soap_match_tag returns 0 for a match, so any other result moves on to the next type.
    if (soap_match_tag(context, name, PatternOf(*type))) continue;
    *typeId = type->id;
    // No tag is asked for here, since the name has been matched, and by xsi:type the tag may be
    // anything.
    return GetElement(context, *type, nullptr);
  }
  // The id may by now be one that led to no object, so a caller has to go by the result; the
  // detail's reader then sets its type to 0.
  return Fail(context, SOAP_TAG_MISMATCH);
}

int soap_putelement(soap* context, const void* value, const char* tag, int id, int typeId) {
  const Type* type = FindContent(typeId);
  // An unknown id, 0 included, writes nothing and is not an error, so an empty detail can be sent.
  return type ? PutElement(context, *type, tag, id, value) : SOAP_OK;
}

void soap_markelement(soap* context, const void* value, int typeId) {
  const Type* type = FindContent(typeId);
  // Mark expects the place where the C string's pointer is held, and `value` is that pointer
  // itself, hence its address.
  if (type && type->kind() == Kind::CString) Mark(context, *type, &value);
}

int soap_getindependent(soap* context) { return GetIndependent(context, kUnit); }

int soap_putindependent(soap* context) { return PutIndependent(context, kUnit); }

int soap_ignore_element(soap* context) { return IgnoreElement(context, kUnit); }

void* soap_instantiate(soap* context, int typeId, const char* /*xsiType*/,
                       const char* /*arrayType*/, std::size_t* size) {
  const Type* type = soap_types::Find(typeId);
  // The -1 asks for a single object and not an array. An unknown id, or a type that is not made
  // this way, gives null.
  return type && IsInstantiated(*type) ? Instantiate(context, *type, -1, nullptr, size) : nullptr;
}

void* soap_class_id_enter(soap* context, const char* id, void* object, int typeId, std::size_t size,
                          const char* xsiType, const char* arrayType) {
  // soap_instantiate goes along so that the runtime can make the object itself when it is given
  // none.
  return soap_id_enter(context, id, object, typeId, size, xsiType, arrayType, soap_instantiate,
                       nullptr);
}

int soap_fdelete(soap* /*context*/, soap_clist* record) {
  // The record carries the id the object was made under. Looking it up in the same registry as
  // soap_instantiate makes sure it is destroyed as the type it was made as.
  return Release(soap_types::Find(record->type), *record);
}
