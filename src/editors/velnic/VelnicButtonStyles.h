// The style sheets of the Velnic control buttons: grey at rest, light blue
// under the mouse, dark blue without border when checked.
#pragma once

namespace velnic {

inline constexpr const char* kPadStyle =
    "QPushButton { background-color:#C9C9C9 }QPushButton:hover { background-color:#AAC7E9}"
    "QPushButton:checked { background-color:#225E92; border:none}";
inline constexpr const char* kKnobStyle =
    "QPushButton { background-color:#C9C9C9; border-radius: 15px;}QPushButton:hover { background-color:#AAC7E9}"
    "QPushButton:checked { background-color:#225E92; border:none}";
inline constexpr const char* kSliderStyle =
    "QPushButton { background-color:#C9C9C9; border-radius: 3px; }QPushButton:hover { background-color:#AAC7E9}"
    "QPushButton:checked { background-color:#225E92; border:none}";

} // namespace velnic
