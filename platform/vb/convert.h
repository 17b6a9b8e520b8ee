#pragma once
// VB's conversions between numbers and text. Val and Str are locale-free ("." decimal sign);
// CInt, CLng, CSng, CDbl, CBool and CStr follow the regional settings (platform/vb/regional.h).
#include "platform/vb/error.h"
#include "platform/vb/types.h"

#include <QString>
#include <cmath>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vb {

// The leading number of the text: blanks, tabs and line feeds are skipped wherever they stand,
// then an optional sign, digits with at most one ".", an optional exponent (E or D); "&H" and
// "&O" read hexadecimal and octal. Reading stops at the first other character; 0 when the text
// does not begin with a number. A number beyond Double's range raises 6.
Double Val(const QString& text);

// Whole numbers round a half to the even one (VB's banker's rounding).
Double RoundHalfEven(Double value);
// CLng's rounding for pixel arithmetic on drawing paths: a half to the even number; NaN and values
// beyond Long raise 6, as CLng does. Inline, one conversion instruction and one rarely taken test
// where the processor has it: the repaint rounds every point of the map with it.
inline Long RoundToLong(Double value)
{
#if defined(__SSE2__)
    const Long r = _mm_cvtsd_si32(_mm_set_sd(value));
    // The instruction answers Long's lowest value for NaN and for anything beyond Long.
    if (r == std::numeric_limits<Long>::min() && !(value >= -2147483648.5 && value <= -2147483647.5)) [[unlikely]]
        Raise(6);
    return r;
#else
    if (!(value >= -2147483648.5 && value < 2147483647.5))
        Raise(6);
    return static_cast<Long>(std::nearbyint(value));
#endif
}

// VB's "/" on Doubles: a zero divisor raises 11, or 6 when the dividend is zero too; a quotient
// beyond Double raises 6.
inline Double Divide(Double dividend, Double divisor)
{
    if (divisor == 0) [[unlikely]]
        Raise(dividend == 0 ? 6 : 11);
    const Double q = dividend / divisor;
    if (!std::isfinite(q)) [[unlikely]]
        Raise(6);
    return q;
}
Double Int(Double value);  // toward minus infinity
Double Fix(Double value);  // toward zero

// True when CDbl would accept the text.
bool IsNumeric(const QString& text);

// Text under the regional settings: blanks around it, a sign, digits with the regional
// thousands separator, the regional decimal separator, an exponent, or "&H"/"&O".
// Empty or other text raises 13; a value outside the type's range raises 6.
Integer CInt(Double value);
Integer CInt(const QString& text);
Long CLng(Double value);
Long CLng(const QString& text);
Single CSng(Double value);
Single CSng(const QString& text);
Double CDbl(const QString& text);
// "True"/"False" in any letter case, or a number (0 is False); other text raises 13.
Boolean CBool(Double value);
Boolean CBool(const QString& text);

// VB's Str: a blank in front of a non-negative number, "." as the decimal sign, no leading
// zero before the decimal sign (Str(0.5) == " .5"), 15 significant digits for a Double and
// 7 for a Single, "E+nn" notation beyond them.
QString Str(Double value);
QString Str(Single value);
QString Str(int value);
QString Str(qint64 value);
QString Str(bool) = delete;

// VB's CStr and implicit number-to-text: no leading blank, the regional decimal separator,
// a leading zero (CStr(0.5) == "0.5"), Booleans as "True"/"False".
QString CStr(Double value);
QString CStr(Single value);
QString CStr(int value);
QString CStr(qint64 value);
QString CStr(bool value);
QString CStr(const char*) = delete;  // a literal would silently become a Boolean

}  // namespace vb
