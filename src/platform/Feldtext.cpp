#include "platform/Feldtext.h"

#include "platform/Text.h"

#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>

namespace {

bool IstLeerzeichen(char c) {
    return c == ' ' || c == '\t';
}

std::string_view OhneLeerzeichen(std::string_view text) {
    while (!text.empty() && IstLeerzeichen(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IstLeerzeichen(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IstZiffer(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Number of digits at text[i]; advances i past them.
std::size_t Ziffern(std::string_view text, std::size_t& i) {
    std::size_t anfang = i;
    while (i < text.size() && IstZiffer(text[i])) {
        ++i;
    }
    return i - anfang;
}

// [+-] (digits [. digits] | . digits) [(e|E) [+-] digits], nothing else: strtod alone would
// also take "inf", "nan" and hexadecimal numbers, which nobody types into a data sheet.
bool IstDezimalzahl(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t mantisse = Ziffern(text, i);
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantisse += Ziffern(text, i);
    }
    if (mantisse == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (Ziffern(text, i) == 0) {
            return false;
        }
    }
    return i == text.size();
}

// The text with its decimal comma as a point. A comma beside a point, or a second comma, is a
// thousands separator or a list, whose meaning nobody can tell: such a text is no number.
std::optional<std::string> MitDezimalpunkt(std::string_view text) {
    const std::size_t komma = text.find(',');
    if (komma == std::string_view::npos) {
        return std::string(text);
    }
    if (text.find(',', komma + 1) != std::string_view::npos ||
        text.find('.') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string punkt(text);
    punkt[komma] = '.';
    return punkt;
}

} // namespace

float VerengeAufFloat(double wert) {
    if (wert > static_cast<double>(FLT_MAX) || wert < -static_cast<double>(FLT_MAX)) {
        // Converting these would be undefined; a dialog shows them as infinite.
        return wert > 0 ? HUGE_VALF : -HUGE_VALF;
    }
    return static_cast<float>(wert);
}

std::string FeldtextZahl(float wert) {
    return Formatiere("%.6g", static_cast<double>(wert));
}

std::string FeldtextGanzzahl(std::int32_t wert) {
    return Formatiere("%d", static_cast<int>(wert));
}

std::optional<float> ZahlAusFeldtext(std::string_view text) {
    const std::optional<std::string> punkt = MitDezimalpunkt(OhneLeerzeichen(text));
    if (!punkt || !IstDezimalzahl(*punkt)) {
        return std::nullopt;
    }
    const std::string& kopie = *punkt; // terminated, as strtod needs it
    char* ende = nullptr;
    const double wert = ZahlAusText(kopie.c_str(), &ende);
    // Narrowing a double beyond the float range is undefined, and such a value would be
    // infinite in the record: refuse it like any other text that is no usable number.
    if (ende != kopie.c_str() + kopie.size() || !ImEinfacherGenauigkeit(wert)) {
        return std::nullopt;
    }
    return static_cast<float>(wert);
}

std::optional<std::int32_t> GanzzahlAusFeldtext(std::string_view text) {
    text = OhneLeerzeichen(text);
    bool negativ = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negativ = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !IstZiffer(text.front())) {
        return std::nullopt;
    }
    // Accumulated as a negative number, whose range holds INT32_MIN as well.
    std::int64_t wert = 0;
    for (char c : text) {
        if (!IstZiffer(c)) {
            return std::nullopt;
        }
        wert = wert * 10 - (c - '0');
        if (wert < INT32_MIN) {
            return std::nullopt;
        }
    }
    if (!negativ) {
        wert = -wert;
        if (wert > INT32_MAX) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(wert);
}

std::string MeldungMit(const char* vorlage, std::string_view eins, std::string_view zwei) {
    std::string text;
    for (const char* p = vorlage; *p != '\0'; ++p) {
        if (p[0] == '%' && (p[1] == '1' || p[1] == '2')) {
            text += p[1] == '1' ? eins : zwei;
            ++p;
        } else {
            text += *p;
        }
    }
    return text;
}
