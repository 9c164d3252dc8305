#pragma once

// Helpers that the test binaries of several folders share.

#include "doc/RadDaten.h"
#include "platform/Ausgabetor.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

#include <gtest/gtest.h>

namespace testhilfen {

// A page writer's target that a test writes again and again: an existing file is replaced.
inline Ausgabeschutz Ersetzen() {
    Ausgabeschutz schutz;
    schutz.m_Ersetzen = true;
    return schutz;
}

// The process locale for one scope, restored however the test ends. Gesetzt() tells whether the
// machine has it; a test that needs it skips without it:
//     Gebietsschema deutsch(kDeutsch);
//     if (!deutsch.Gesetzt()) GTEST_SKIP() << kDeutsch << " ist nicht installiert";
class Gebietsschema {
public:
    explicit Gebietsschema(const char* name) {
        const char* vorher = std::setlocale(LC_ALL, nullptr);
        m_Vorher = vorher != nullptr ? vorher : "C";
        m_Gesetzt = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~Gebietsschema() { std::setlocale(LC_ALL, m_Vorher.c_str()); }
    Gebietsschema(const Gebietsschema&) = delete;
    Gebietsschema& operator=(const Gebietsschema&) = delete;
    bool Gesetzt() const { return m_Gesetzt; }

private:
    std::string m_Vorher;
    bool m_Gesetzt = false;
};

// The German locale, whose decimal separator is a comma.
inline constexpr const char* kDeutsch = "de_DE.UTF-8";

// Equal to soll within a relative tolerance: for values that come out of a long computation,
// where the last bits depend on the order of the operations.
inline void ErwarteNahe(double ist, double soll, double relativ = 1e-9) {
    EXPECT_NEAR(ist, soll, std::abs(soll) * relativ) << "soll " << soll;
}

// Equal bit for bit, sign of zero and NaN payload included: for results that must not change
// at all.
inline bool Bitgleich(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0; // NOLINT(bugprone-suspicious-memory-comparison)
}

// The working directory for one scope: a design names its profile relative to it, and the
// engine reads the profile only while it is being built.
class Arbeitsverzeichnis {
public:
    explicit Arbeitsverzeichnis(const std::filesystem::path& ordner)
        : m_Vorher(std::filesystem::current_path()) {
        std::filesystem::current_path(ordner);
    }
    ~Arbeitsverzeichnis() { std::filesystem::current_path(m_Vorher); }
    Arbeitsverzeichnis(const Arbeitsverzeichnis&) = delete;
    Arbeitsverzeichnis& operator=(const Arbeitsverzeichnis&) = delete;

private:
    std::filesystem::path m_Vorher;
};

// Removes a test's folder with everything in it, also after a test made it read-only.
inline void EntferneOrdner(const std::filesystem::path& ordner) {
    std::error_code ec;
    std::filesystem::permissions(ordner, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(ordner, ec);
}

// A fresh, empty folder of its own under the temporary directory, removed with the object (also
// after a test made it read-only).
class Temporaerordner {
public:
    explicit Temporaerordner(const std::string& vorsilbe) {
        static std::atomic<int> nummer{0};
        m_Pfad =
            std::filesystem::temp_directory_path() /
            (vorsilbe + "-" + std::to_string(::getpid()) + "-" + std::to_string(nummer++) + "-" +
             std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(m_Pfad);
    }
    ~Temporaerordner() { EntferneOrdner(m_Pfad); }
    Temporaerordner(const Temporaerordner&) = delete;
    Temporaerordner& operator=(const Temporaerordner&) = delete;

    const std::filesystem::path& Pfad() const { return m_Pfad; }

private:
    std::filesystem::path m_Pfad;
};

// A folder of its own with a short name under the temporary directory, for the profile files
// and other files a test writes: the record's name field holds at most 79 bytes, so a profile
// named there by its whole path must stay short. Removed with the object.
class Profilordner {
public:
    explicit Profilordner(const std::string& vorsilbe) {
        std::string muster =
            (std::filesystem::temp_directory_path() / (vorsilbe + "-XXXXXX")).string();
        if (::mkdtemp(muster.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + muster);
        }
        m_Pfad = muster;
    }
    ~Profilordner() { EntferneOrdner(m_Pfad); }
    Profilordner(const Profilordner&) = delete;
    Profilordner& operator=(const Profilordner&) = delete;

    const std::filesystem::path& Pfad() const { return m_Pfad; }
    std::string Pfad(const std::string& name) const { return (m_Pfad / name).string(); }
    std::filesystem::path operator/(const std::string& name) const { return m_Pfad / name; }

    // Writes the bytes as they are to the file name in the folder; returns its path.
    std::string Schreibe(const std::string& name, const std::string& inhalt) const {
        std::string pfad = Pfad(name);
        std::ofstream(pfad, std::ios::binary) << inhalt;
        return pfad;
    }
    // Copies the example file of that name into the folder; returns the copy's path.
    std::string Kopiere(const std::string& beispiel) const {
        std::string pfad = Pfad(beispiel);
        std::filesystem::copy_file(std::filesystem::path(RUVEK_BEISPIELE) / beispiel, pfad,
                                   std::filesystem::copy_options::overwrite_existing);
        return pfad;
    }

private:
    std::filesystem::path m_Pfad;
};

// Puts the bytes as they are into the profile-name field, zeroing the rest; 80 bytes leave
// no terminator, which is what a hostile file may hold.
inline void SetzeProfilname(RadDaten& d, const std::string& bytes) {
    std::memset(d.m_ProfilDatei, 0, sizeof d.m_ProfilDatei);
    std::memcpy(d.m_ProfilDatei, bytes.data(), std::min(bytes.size(), sizeof d.m_ProfilDatei));
}

// The worked example: 500 W at 8 m/s, efficiency 0.5, three blades at tip-speed ratio 6, cA 1
// at 5 degrees, glide ratio 60, the optimal blade.
inline void SetzeBeispiel500(RadDaten& d, double nabe) {
    d.m_Leistung = 500;
    d.m_AnzahlFluegel = 3;
    d.m_Schnellaufzahl = 6;
    d.m_Windgeschwindigkeit = 8;
    d.m_Wirkungsgrad = 0.5;
    d.m_Anstellwinkel = 5;
    d.m_Auftriebsbeiwert = 1;
    d.m_Gleitzahl = 60;
    d.m_Nabe = nabe;
    d.m_Methode = 1;
}

} // namespace testhilfen
