#include "platform/Text.h"

#include <array>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h> // NOLINT(modernize-deprecated-headers): newlocale and locale_t are POSIX
#include <vector>

namespace {

locale_t CLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// Switches this thread to the C locale for one scope.
class CLocaleBereich {
public:
    CLocaleBereich() : m_Vorher(uselocale(CLocale())) {}
    ~CLocaleBereich() { uselocale(m_Vorher); }
    CLocaleBereich(const CLocaleBereich&) = delete;
    CLocaleBereich& operator=(const CLocaleBereich&) = delete;

private:
    locale_t m_Vorher;
};

// Code points of bytes 0x80..0x9F in Windows-1252; 0 where the code page has no character.
constexpr std::array<char32_t, 32> kCp1252Hoch = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void HaengeUtf8An(std::string& aus, char32_t cp) {
    if (cp < 0x80) {
        aus += static_cast<char>(cp);
    } else if (cp < 0x800) {
        aus += static_cast<char>(0xC0 | (cp >> 6));
        aus += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        aus += static_cast<char>(0xE0 | (cp >> 12));
        aus += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        aus += static_cast<char>(0xF0 | (cp >> 18));
        aus += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        aus += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one code point at text[i]; advances i. Returns nullopt for invalid UTF-8.
std::optional<char32_t> LeseUtf8(std::string_view text, std::size_t& i) {
    auto b = static_cast<unsigned char>(text[i]);
    int folge = 0;
    char32_t cp = 0;
    if (b < 0x80) {
        ++i;
        return b;
    }
    if ((b & 0xE0) == 0xC0) {
        folge = 1;
        cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        folge = 2;
        cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        folge = 3;
        cp = b & 0x07;
    } else {
        return std::nullopt;
    }
    if (i + folge >= text.size()) {
        return std::nullopt;
    }
    for (int k = 1; k <= folge; ++k) {
        auto f = static_cast<unsigned char>(text[i + k]);
        if ((f & 0xC0) != 0x80) {
            return std::nullopt;
        }
        cp = (cp << 6) | (f & 0x3F);
    }
    static constexpr char32_t kKleinste[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kKleinste[folge] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    i += folge + 1;
    return cp;
}

} // namespace

std::string Formatiere(const char* format, ...) {
    CLocaleBereich c;
    va_list args;
    va_start(args, format);
    va_list kopie;
    va_copy(kopie, args);
    int n = std::vsnprintf(nullptr, 0, format, kopie);
    va_end(kopie);
    std::string aus;
    if (n > 0) {
        std::vector<char> puffer(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(puffer.data(), puffer.size(), format, args);
        aus.assign(puffer.data(), static_cast<std::size_t>(n));
    }
    va_end(args);
    return aus;
}

double ZahlAusText(const char* text, char** ende) {
    return strtod_l(text, ende, CLocale());
}

std::string DatumsText(std::time_t zeit, const char* format, std::size_t groesse) {
    std::tm lokal{};
    if (localtime_r(&zeit, &lokal) == nullptr) {
        return {};
    }
    std::vector<char> puffer(groesse == 0 ? 1 : groesse);
    std::size_t n = strftime_l(puffer.data(), puffer.size(), format, &lokal, CLocale());
    return {puffer.data(), n};
}

std::string DreistelligerExponent(std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool exponent = (text[i] == 'e' || text[i] == 'E') && i + 1 < text.size() &&
                        (text[i + 1] == '+' || text[i + 1] == '-');
        if (!exponent) {
            continue;
        }
        std::size_t ziffern = i + 2;
        std::size_t j = ziffern;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
            ++j;
        }
        if (j - ziffern == 2) {
            text.insert(ziffern, 1, '0');
        }
        i = j;
    }
    return text;
}

std::string Cp1252NachUtf8(const char* feld, std::size_t feldLaenge) {
    std::string aus;
    for (std::size_t i = 0; i < feldLaenge && feld[i] != '\0'; ++i) {
        auto b = static_cast<unsigned char>(feld[i]);
        char32_t cp = b;
        if (b >= 0x80 && b <= 0x9F) {
            cp = kCp1252Hoch[b - 0x80];
            if (cp == 0) {
                cp = 0xFFFD; // undefined in the code page
            }
        }
        HaengeUtf8An(aus, cp);
    }
    return aus;
}

std::optional<std::string> Utf8NachCp1252(std::string_view text) {
    std::string aus;
    std::size_t i = 0;
    while (i < text.size()) {
        auto cp = LeseUtf8(text, i);
        if (!cp) {
            return std::nullopt;
        }
        if (*cp < 0x80 || (*cp >= 0xA0 && *cp <= 0xFF)) {
            aus += static_cast<char>(*cp);
            continue;
        }
        bool gefunden = false;
        for (std::size_t k = 0; k < kCp1252Hoch.size(); ++k) {
            if (kCp1252Hoch[k] != 0 && kCp1252Hoch[k] == *cp) {
                aus += static_cast<char>(0x80 + k);
                gefunden = true;
                break;
            }
        }
        if (!gefunden) {
            return std::nullopt;
        }
    }
    return aus;
}

std::size_t Utf8Laenge(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (!LeseUtf8(text, i)) {
            ++i;
        }
        ++n;
    }
    return n;
}

std::string Utf8Anfang(std::string_view text, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < text.size(); ++k) {
        if (!LeseUtf8(text, i)) {
            ++i;
        }
    }
    return std::string(text.substr(0, i));
}

std::string MaskiereSteuerzeichen(std::string_view text) {
    std::string aus;
    aus.reserve(text.size());
    auto maskiere = [&aus](std::string_view bytes) {
        for (char c : bytes) {
            aus += Formatiere("\\x%02x", static_cast<unsigned char>(c));
        }
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t anfang = i;
        auto cp = LeseUtf8(text, i);
        if (!cp) {
            i = anfang + 1;
        }
        const std::string_view zeichen = text.substr(anfang, i - anfang);
        const bool steuerzeichen =
            cp && ((*cp < 0x20 && *cp != '\n') || (*cp >= 0x7F && *cp <= 0x9F));
        if (!cp || steuerzeichen) {
            maskiere(zeichen);
        } else {
            aus += zeichen;
        }
    }
    return aus;
}
