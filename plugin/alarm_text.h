// What the receiver and the dispatch agree on. An alarm text is a kind byte and then seven labelled
// lines, each ended by CR LF.
#pragma once

inline constexpr char kIdentification = '0';  // The server named a subject.
inline constexpr char kDetection = '1';       // It saw only a face.

inline constexpr char kCameraIdLabel[] = "Camera Id=";
inline constexpr char kSubjectNameLabel[] = "Subject Name=";
