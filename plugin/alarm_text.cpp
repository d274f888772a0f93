#include "plugin/alarm_text.h"

#include <algorithm>

#include "binding/binding.h"
#include "plugin/receiver.h"
#include "sysutils/time_zone.h"
#include "sysutils/timestamp.h"

namespace {

// From 1970 to the end of 3000: what Windows' C runtime converts.
bool IsConvertible(std::time_t time) { return time >= 0 && time < 32'535'216'000; }

template <class T>
T OrDefault(const T* member) {
  return member ? *member : T();
}

void AddLine(std::string& text, const char* label, std::string value) {
  // A line break in a value could forge a list flag or a transaction marker.
  std::ranges::replace_if(
      value, [](char c) { return c == '\r' || c == '\n'; }, ' ');
  text.append(label).append(value).append("\r\n");
}

}  // namespace

std::string CKovraReceiver::FormatAlarm(const kovra::ns4__VistrelAlarm* record) {
  std::string name = OrDefault(record->SubjectName);
  const std::string lastName = OrDefault(record->SubjectLastName);
  if (!name.empty() && !lastName.empty()) name += ' ';

  const bool namesSubject = record->SubjectCode || record->SubjectName || record->SubjectGroup;
  std::string text(1, namesSubject ? kIdentification : kDetection);
  AddLine(text, "Alarm Id=", std::to_string(OrDefault(record->Id)));
  AddLine(text, "Time Stamp=", FormatTimeStamp(record->TimeStamp));
  AddLine(text, kCameraIdLabel, OrDefault(record->CameraId));
  AddLine(text, "Score=", std::to_string(OrDefault(record->Score)));
  AddLine(text, "Subject Code=", OrDefault(record->SubjectCode));
  AddLine(text, kSubjectNameLabel, name + lastName);
  AddLine(text, "Subject Group=", OrDefault(record->SubjectGroup));
  return text;
}

std::string CKovraReceiver::FormatTimeStamp(const std::time_t* time) {
  if (!time || !IsConvertible(*time)) return {};

  // The server may send UTC without a zone, which the parser takes for local time; adding the
  // standard offset once more gives the time of the alarm on the local clock, in standard time.
  std::tm fields = SysUtils::Timestamp::FromTimeT(*time).ToUtcTm();
  const std::time_t asLocal = _mktime64(&fields);  // Fails on Windows in the first hours of 1970.
  const std::time_t shifted = *time + (asLocal == -1 ? -SysUtils::LocalBias() : *time - asLocal);

  const std::tm* local = IsConvertible(shifted) ? _localtime64(&shifted) : nullptr;
  char text[20];
  return {text, local ? std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", local) : 0};
}
