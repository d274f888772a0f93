// Which reader, writer, reset and marking each family of types uses.
#pragma once

#include <ctime>

#include "binding/lifetime.h"
#include "binding/readers/readers.h"
#include "binding/type.h"
#include "binding/writers/writers.h"

namespace codec {

template <class T, auto runtimeReader, auto runtimeWriter, bool isTime = false>
inline constexpr Form kNumber = {Kind::Value, ReadNumber<T, runtimeReader, isTime>,
                                 WriteNumber<T, runtimeWriter>, ResetToZero, MarkNothing};

inline constexpr Form kTime = kNumber<std::time_t, soap_indateTime, soap_outdateTime, true>;

// clang-format off
inline constexpr Form
  kBool           = {Kind::Value,          ReadBool,           WriteBool,         ResetToZero,  MarkNothing},
  kCameraType     = {Kind::Value,          ReadCameraType,     WriteCameraType,   ResetToZero,  MarkNothing},
  kCString        = {Kind::CString,        ReadCString,        WriteCString,      ResetToZero,  MarkCString},
  kQNameCString   = {Kind::CString,        ReadQNameCString,   WriteCString,      ResetToZero,  MarkCString},
  kString         = {Kind::String,         ReadString,         WriteString,       ResetString,  MarkNothing},
  kQNameString    = {Kind::String,         ReadQNameString,    WriteString,       ResetString,  MarkNothing},
  kUnclaimed      = {Kind::Literal,        ReadLiteral,        WriteNothing,      ResetToZero,  MarkNothing},
  kPointer        = {Kind::Pointer,        ReadPointer,        WritePointer,      ResetToZero,  MarkPointer},
  kVector         = {Kind::Vector,         ReadVector,         WriteVector,       ResetVector,  MarkVector},
  kBlob           = {Kind::Blob,           ReadBlob,           WriteBlob,         ResetMembers, MarkBlob},
  kAnyType        = {Kind::AnyType,        ReadWrapper,        WriteAnyType,      ResetMembers, MarkNothing},
  kWrapper        = {Kind::Wrapper,        ReadWrapper,        WriteWrapper,      ResetMembers, MarkMembers},
  kQNameWrapper   = {Kind::Wrapper,        ReadWrapper,        WriteQNameWrapper, ResetMembers, MarkMembers},
  kRecord         = {Kind::Record,         ReadRecord,         WriteTypedRecord,  ResetMembers, MarkMembers},
  kRequest        = {Kind::Request,        ReadRecord,         WriteRecord,       ResetMembers, MarkMembers},
  kResponse       = {Kind::Response,       ReadRecord,         WriteRecord,       ResetMembers, MarkMembers},
  kRequestWrapper = {Kind::RequestWrapper, ReadRequestWrapper, WriteMembers,      ResetMembers, MarkMembers},
  kEnvelopeRecord = {Kind::EnvelopeRecord, ReadRecord,         WriteRecord,       ResetMembers, MarkMembers},
  kFaultData      = {Kind::FaultData,      ReadRecord,         WriteRecord,       ResetMembers, MarkNothing};
// clang-format on

}  // namespace codec
