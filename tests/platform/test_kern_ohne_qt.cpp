// The computational core must stay testable without a display: no file of it may include Qt.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace fs = std::filesystem;

TEST(Kern, KeinQtHeaderImKern) {
    const fs::path quellen = fs::path(RUVEK_QUELLEN) / "src";
    const std::regex qtInclude(R"(^\s*#\s*include\s*[<"](Q[A-Za-z]|Qt[A-Za-z]*/))");
    int gepruefteDateien = 0;
    for (const char* ordner : {"platform", "doc", "engine", "charts", "drawings"}) {
        fs::path wurzel = quellen / ordner;
        if (!fs::exists(wurzel)) {
            continue;
        }
        for (const auto& eintrag : fs::recursive_directory_iterator(wurzel)) {
            const fs::path& p = eintrag.path();
            // The Qt surface is the one place of platform/ that meets Qt.
            if (!eintrag.is_regular_file() ||
                p.string().find("/platform/qt/") != std::string::npos) {
                continue;
            }
            std::ifstream datei(p);
            std::string zeile;
            int nummer = 0;
            while (std::getline(datei, zeile)) {
                ++nummer;
                EXPECT_FALSE(std::regex_search(zeile, qtInclude))
                    << p << ":" << nummer << ": " << zeile;
            }
            ++gepruefteDateien;
        }
    }
    EXPECT_GT(gepruefteDateien, 0);
}
