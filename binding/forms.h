// Which reader, writer, reset and marking each family of types uses.
#pragma once

#include <ctime>

#include "binding/lifetime.h"
#include "binding/readers/readers.h"
#include "binding/type.h"
#include "binding/writers/writers.h"

namespace codec {

template <class T, auto runtimeReader, auto runtimeWriter>
inline constexpr Form kNumber = {Kind::Value, ReadNumber<T, runtimeReader, false>,
                                 WriteNumber<T, runtimeWriter>, ResetToZero, MarkNothing};

template <class T, auto runtimeReader>
inline constexpr Form kFraction = {Kind::Value, ReadNumber<T, runtimeReader, false>, WriteTextOf<T>,
                                   ResetToZero, MarkNothing};

inline constexpr Form kTime = {Kind::Value, ReadNumber<std::time_t, soap_indateTime, true>,
                               WriteTextOf<std::time_t>, ResetToZero, MarkNothing};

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
