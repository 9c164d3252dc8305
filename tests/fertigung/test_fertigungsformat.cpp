// The one table of the export formats: every name and extension finds its row again, in any
// case, and nothing else finds one; the texts built from it list every row.

#include "fertigung/Fertigungsformat.h"

#include <gtest/gtest.h>

#include <cctype>

#include <string>

TEST(Fertigungsformat, NameUndEndungFindenIhreZeile) {
    for (const Fertigungsformatzeile& z : kFertigungsformate) {
        EXPECT_EQ(FertigungsformatNamens(z.m_Name), z.m_Format) << z.m_Name;
        EXPECT_EQ(&Formatzeile(z.m_Format), &z) << z.m_Name;
        for (const char* e : z.m_Endungen) {
            if (e == nullptr) {
                continue;
            }
            std::string gross = std::string("/tmp/Blatt.A") + e;
            for (char& c : gross) {
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
            EXPECT_EQ(FertigungsformatFuer(std::string("blatt") + e), z.m_Format) << e;
            EXPECT_EQ(FertigungsformatFuer(gross), z.m_Format) << gross;
            // The filter offers the extension, so the dialog's choice and the name agree.
            EXPECT_NE(std::string(z.m_Filter).find(std::string("*") + e), std::string::npos)
                << z.m_Filter;
        }
    }
    // A wrong name, a name that only starts like one, no extension, an extension as a folder.
    for (const char* name : {"pdf", "CSV", "st", ""}) {
        EXPECT_FALSE(FertigungsformatNamens(name)) << name;
    }
    for (const char* datei : {"blatt.txt", "blatt", "blatt.csv/", "blatt.stepx", ".dxf.bak"}) {
        EXPECT_FALSE(FertigungsformatFuer(datei)) << datei;
    }
}

TEST(Fertigungsformat, AufzaehlungenNennenJedeZeile) {
    EXPECT_EQ(Formatnamen("|", "|"), "csv|json|dxf|svg|step|stl");
    EXPECT_EQ(Formatnamen(", ", " oder "), "csv, json, dxf, svg, step oder stl");
    EXPECT_EQ(Formatendungen(", ", " und "), ".csv, .json, .dxf, .svg, .step, .stp und .stl");
}
