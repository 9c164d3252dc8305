// Every file the program writes goes through the gate (platform/Ausgabetor.h). This test reads
// the sources and fails on any call that opens a file for writing anywhere else: a writer
// added by hand would again learn the guards by hand. The gate itself and its back-ends (the
// printer's file name) are the only places such calls may stand; the solid and drawing
// writers of cad/ take a path and are handed the gate's temporary file by their one caller.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The files allowed to write: the gate and its back-ends.
const std::set<std::string>& Erlaubt() {
    static const std::set<std::string> erlaubt = {
        "platform/Ausgabetor.cpp",
        "platform/qt/Druckdatei.cpp",
    };
    return erlaubt;
}

// Comments go: they may name the calls they avoid. String literals stay, for fopen's mode.
std::string OhneKommentare(const std::string& text) {
    std::string aus;
    aus.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            i = text.find('\n', i);
            if (i == std::string::npos) {
                break;
            }
            aus += '\n';
        } else if (text.compare(i, 2, "/*") == 0) {
            i = text.find("*/", i + 2);
            if (i == std::string::npos) {
                break;
            }
            ++i;
        } else if (text[i] == '"') {
            // A literal is copied whole, so that "//" inside it is no comment.
            const std::size_t ende = text.find('"', i + 1);
            const std::size_t bis = ende == std::string::npos ? text.size() : ende + 1;
            aus += text.substr(i, bis - i);
            i = bis - 1;
        } else {
            aus += text[i];
        }
    }
    return aus;
}

struct Muster {
    const char* name;
    std::regex ausdruck;
};

const std::vector<Muster>& Schreibmuster() {
    static const std::vector<Muster> muster = {
        {"std::ofstream/fstream", std::regex(R"(\b(basic_)?o?fstream\b)")},
        {"QSaveFile", std::regex(R"(\bQSaveFile\b)")},
        {"QPrinter::setOutputFileName", std::regex(R"(\bsetOutputFileName\s*\()")},
        {"setFileName", std::regex(R"(\bsetFileName\s*\()")},
        {"open mit O_WRONLY/O_RDWR/O_CREAT",
         std::regex(
             R"((\bopen|\bopenat|_addopen)\s*\([^;]*\bO_(WRONLY|RDWR|CREAT|TRUNC|APPEND)\b)")},
        {"creat/mkstemp/tmpfile", std::regex(R"(\b(creat|mkstemps?|mkostemps?|tmpfile)\s*\()")},
        {"copy_file", std::regex(R"(\b(copy_file|QFile::copy)\s*\()")},
        {"QPdfWriter auf einen Dateinamen",
         std::regex(R"(\bQPdfWriter\b[^;]*\(\s*(QString|")[^;]*)")},
        {"Schreiber von cad/ ausserhalb",
         std::regex(R"(\b(STEPControl_Writer|StlAPI_Writer|DL_WriterA)\b)")},
    };
    return muster;
}

// fopen, freopen and fdopen with a mode that writes: the last literal of the call.
void FopenFunde(const std::string& text, std::vector<std::size_t>& stellen) {
    static const std::regex aufruf(R"(\b(fopen|freopen|fdopen)\s*\(([^;]*)\))");
    static const std::regex literal(R"x("([^"\n]*)")x");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), aufruf);
         it != std::sregex_iterator(); ++it) {
        const std::string argumente = (*it)[2].str();
        std::string modus;
        for (auto l = std::sregex_iterator(argumente.begin(), argumente.end(), literal);
             l != std::sregex_iterator(); ++l) {
            modus = (*l)[1].str();
        }
        if (modus.find_first_of("wa+") != std::string::npos) {
            stellen.push_back(static_cast<std::size_t>(it->position()));
        }
    }
}

// A QFile opened for writing: only looked for where a QFile stands.
const std::regex& QFileSchreiben() {
    static const std::regex r(R"(\bopen\s*\([^;]*\b(WriteOnly|ReadWrite|Append|Truncate)\b)");
    return r;
}

// The findings in one source text: "pattern: line".
std::vector<std::string> Funde(const std::string& quelltext, bool cadErlaubt) {
    // Include lines name headers, not calls.
    const std::string text = std::regex_replace(OhneKommentare(quelltext),
                                                std::regex(R"((^|\n)\s*#\s*include[^\n]*)"), "$1");
    std::vector<std::string> funde;
    auto zeile = [&text](std::size_t stelle) {
        return std::to_string(
            1 + std::count(text.begin(), text.begin() + static_cast<long>(stelle), '\n'));
    };
    for (const Muster& m : Schreibmuster()) {
        if (cadErlaubt && std::string(m.name) == "Schreiber von cad/ ausserhalb") {
            continue;
        }
        for (auto it = std::sregex_iterator(text.begin(), text.end(), m.ausdruck);
             it != std::sregex_iterator(); ++it) {
            funde.push_back(std::string(m.name) + ": Zeile " +
                            zeile(static_cast<std::size_t>(it->position())));
        }
    }
    std::vector<std::size_t> fopen;
    FopenFunde(text, fopen);
    for (std::size_t stelle : fopen) {
        funde.push_back("fopen zum Schreiben: Zeile " + zeile(stelle));
    }
    if (std::regex_search(text, std::regex(R"(\bQFile\b)"))) {
        for (auto it = std::sregex_iterator(text.begin(), text.end(), QFileSchreiben());
             it != std::sregex_iterator(); ++it) {
            funde.push_back("QFile zum Schreiben: Zeile " +
                            zeile(static_cast<std::size_t>(it->position())));
        }
    }
    return funde;
}

std::string Lies(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

// Each kind of writer is caught, in the shapes it is written in; what only reads is not.
TEST(Schreibstellen, DerPrueferFindetJedeArt) {
    struct Fall {
        const char* name;
        const char* quelle;
        bool fund;
    };
    const Fall faelle[] = {
        {"ofstream", "std::ofstream aus(pfad, std::ios::binary);", true},
        {"fstream", "std::fstream f(pfad);", true},
        {"fopenW", "FILE* f = std::fopen(pfad.c_str(), \"wb\");", true},
        {"fopenPlus", "FILE* f = fopen(p, \"r+\");", true},
        {"fopenA", "auto* f = ::fopen(p, \"a\");", true},
        {"qsavefile", "QSaveFile datei(pfad);", true},
        {"qprinter", "m_Drucker.setOutputFileName(name);", true},
        {"qfile", "QFile f(name);\nf.open(QIODevice::WriteOnly);", true},
        {"qfileAppend", "QFile f(name); f.open(QIODevice::Append | QIODevice::Text);", true},
        {"posixOpen", "int fd = ::open(p, O_WRONLY | O_CREAT, 0644);", true},
        {"posixRdwr", "int fd = open(p, O_RDWR);", true},
        {"spawnAddopen",
         "posix_spawn_file_actions_addopen(&a, 1, p, O_WRONLY | O_CREAT | O_TRUNC, 0600);", true},
        {"creat", "int fd = creat(p, 0644);", true},
        {"mkstemp", "int fd = mkstemp(muster);", true},
        {"copyFile", "std::filesystem::copy_file(a, b);", true},
        {"pdfWriterPfad", "QPdfWriter w(QString::fromStdString(pfad));", true},
        {"stepWriter", "STEPControl_Writer schreiber;", true},
        {"nurLesen",
         "std::ifstream ein(p); FILE* f = fopen(p, \"rb\"); int fd = open(p, O_RDONLY);", false},
        {"imKommentar", "// std::ofstream would truncate\n/* fopen(p, \"w\") */", false},
        {"pufferImSpeicher", "QBuffer puffer(&bytes); puffer.open(QIODevice::WriteOnly);", false},
        {"pdfWriterGeraet", "QPdfWriter w(&m_Puffer);", false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(!Funde(f.quelle, false).empty(), f.fund) << f.name;
    }
}

// No source of the program writes a file except through the gate.
TEST(Schreibstellen, NurDasTorSchreibt) {
    const fs::path quellen = fs::path(RUVEK_QUELLEN) / "src";
    std::vector<std::string> funde;
    std::size_t gelesen = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(quellen)) {
        const fs::path& p = e.path();
        if (!e.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) {
            continue;
        }
        const std::string relativ = fs::relative(p, quellen).generic_string();
        ++gelesen;
        if (Erlaubt().contains(relativ)) {
            continue;
        }
        for (const std::string& f : Funde(Lies(p), relativ.rfind("cad/", 0) == 0)) {
            funde.push_back(relativ + ": " + f);
        }
    }
    EXPECT_GT(gelesen, 100U) << "the sources were not found";
    std::string liste;
    for (const std::string& f : funde) {
        liste += "\n  " + f;
    }
    EXPECT_TRUE(funde.empty()) << "writes outside the gate:" << liste;
}

} // namespace
