#pragma once

// The list of recently used files: the newest first, each file once, at most a fixed number of
// entries. The window keeps it in the program's settings and shows it in the file menu.

#include <cstddef>
#include <string>
#include <vector>

class CZuletztliste {
public:
    explicit CZuletztliste(std::size_t groesse);

    // Puts pfad at the top (moving it there when it is already listed); empty paths are ignored.
    void Fuege(const std::string& pfad);
    // Removes pfad (a file that could not be opened from the list).
    void Entferne(const std::string& pfad);
    // Replaces the list by stored entries, in their order; empty and repeated ones are dropped,
    // and only the first entries that fit are kept.
    void Setze(const std::vector<std::string>& eintraege);

    const std::vector<std::string>& Eintraege() const { return m_Eintraege; }
    std::size_t Groesse() const { return m_Groesse; }

private:
    std::size_t m_Groesse;
    std::vector<std::string> m_Eintraege;
};

// The menu text of entry nummer (1-based) for pfad: "&1 " before the path, every '&' of the
// path doubled so that it is shown and not taken as a mnemonic, and a long path shortened in its
// middle to at most laenge characters.
std::string Zuletzttext(int nummer, const std::string& pfad, std::size_t laenge = 60);
