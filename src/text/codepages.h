#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace Orivel {

inline constexpr int CP_UTF8 = 65001;

// The code page that stands for "the system's ANSI code page" (code page 0):
// taken from the locale's character set (65001 on a UTF-8 locale).
int SystemAnsiCodePage();
// Lets the program and tests choose it; 0 goes back to the locale's.
void SetSystemAnsiCodePage(int codePage);

// Whether a converter for the code page is available.
bool IsCodePageSupported(int codePage);

// Decodes 8-bit text in the code page (0 = the system's ANSI code page).
// Decoding stops at the first zero byte; invalid bytes become U+FFFD.
QString CodePageToUnicode(const QByteArray &bytes, int codePage);
// The same without the stop at a zero byte: every byte of a file is decoded,
// so a stray zero byte in a page cannot cut off the rest of it.
QString DecodeCodePage(const QByteArray &bytes, int codePage);
// Encodes text in the code page (0 = the system's ANSI code page); a character
// that the code page cannot hold becomes "?".
QByteArray UnicodeToCodePage(QStringView text, int codePage);
// Takes the low 8 bits of each character as one byte and decodes the bytes.
QString ByteCharsToUnicode(QStringView text, int codePage);

} // namespace Orivel
