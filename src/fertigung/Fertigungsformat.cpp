/*
 * Looks up export formats in kFertigungsformate, by enum value, name or file extension, and joins
 * the names or extensions into text for messages. Every function reads that one table, so a new
 * row is picked up by all of them.
 */
#include "fertigung/Fertigungsformat.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

namespace {

// For a, b, c with ", " and " oder " this gives "a, b oder c". Two parts are joined by letzter
// alone, a single part stands without either, and no parts give an empty text.
std::string Verbunden(const std::vector<std::string>& teile, std::string_view trenner,
                      std::string_view letzter) {
    std::string text;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        if (i > 0) {
            text += i + 1 == teile.size() ? letzter : trenner;
        }
        text += teile[i];
    }
    return text;
}

} // namespace

const Fertigungsformatzeile& Formatzeile(Fertigungsformat format) {
    const auto* zeile = std::find_if(kFertigungsformate.begin(), kFertigungsformate.end(),
                                     [format](const auto& z) { return z.m_Format == format; });
    // An unlisted value falls back to the first row, so the returned reference is always valid.
    return zeile != kFertigungsformate.end() ? *zeile : kFertigungsformate.front();
}

// The comparison is exact: "csv" matches, "CSV" does not.
std::optional<Fertigungsformat> FertigungsformatNamens(std::string_view name) {
    for (const Fertigungsformatzeile& z : kFertigungsformate) {
        if (name == z.m_Name) {
            return z.m_Format;
        }
    }
    return std::nullopt;
}

// Only the part from the last dot counts: "blatt.v2.STP" gives ".stp" and so Step.
std::optional<Fertigungsformat> FertigungsformatFuer(const std::string& datei) {
    std::string endung = std::filesystem::path(datei).extension().string();
    // The unsigned char parameter matters, since std::tolower is undefined for the negative values
    // a plain char can have.
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const Fertigungsformatzeile& z : kFertigungsformate) {
        for (const char* e : z.m_Endungen) {
            // The null test comes first because comparing a string with a null pointer is
            // undefined.
            if (e != nullptr && endung == e) {
                return z.m_Format;
            }
        }
    }
    return std::nullopt;
}

std::string Formatnamen(std::string_view trenner, std::string_view letzter) {
    std::vector<std::string> namen;
    for (const Fertigungsformatzeile& z : kFertigungsformate) {
        namen.emplace_back(z.m_Name);
    }
    return Verbunden(namen, trenner, letzter);
}

std::string Formatendungen(std::string_view trenner, std::string_view letzter) {
    std::vector<std::string> endungen;
    for (const Fertigungsformatzeile& z : kFertigungsformate) {
        for (const char* e : z.m_Endungen) {
            if (e != nullptr) {
                endungen.emplace_back(e);
            }
        }
    }
    return Verbunden(endungen, trenner, letzter);
}
