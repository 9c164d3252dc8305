// A chart exported from the window is the CSV the command line's curve command writes for the
// same chart: the same points to the last digit, the cross-check's curve named beside the
// program's own while the window draws it.

#include "Testhilfen.h"

#include "cli/Befehle.h"
#include "doc/RuvekDoc.h"
#include "drawings/Anzeige.h"
#include "engine/Programmlauf.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/Fortschritt.h"
#include "platform/SkriptMeldungen.h"
#include "view/Ansichtslogik.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testhilfen::Arbeitsverzeichnis;

// Draws one chart through the view logic, exports it as CSV and compares the text byte by byte
// with what RuvekCli returns for the same design. Each case pairs the command's word for a chart
// with the view's constant and says whether the comparison is on. The order matters: comparison
// switched, chart selected, prepared where needed, then painted, because the export is empty until
// a page is drawn.
struct Exportfall {
    const char* art;
    int anzeige;
    bool vergleich;
};

class Kennlinienexport : public ::testing::TestWithParam<Exportfall> {};

TEST_P(Kennlinienexport, FensterUndKommandozeileGebenDieselbenPunkte) {
    const Exportfall& fall = GetParam();
    Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    CSkriptMeldungen meldungen;
    CSkriptFortschritt fortschritt;
    Programmlauf lauf;
    CRuvekDoc dokument;
    ASSERT_TRUE(dokument.DateiOeffnen("windrad500.rvk"));
    CAnsichtslogik ansicht(dokument, lauf);
    if (fall.vergleich) {
        ansicht.OnVergleich();
    }
    ansicht.Stelle(fall.anzeige, kMassstabRad);
    // Nothing on the page yet: nothing to export.
    EXPECT_EQ(ansicht.KennlinieAlsCsv(), "");
    // Preparation is done only for charts that ask for it, and before painting.
    if (ansicht.BrauchtVorbereitung()) {
        ansicht.BereiteVor(Geraet{});
    }
    CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();
    ASSERT_EQ(ansicht.Male(dc).m_Ergebnis, Malergebnis::Gezeichnet);

    std::vector<std::string> args = {"kennlinie", "windrad500.rvk", "--art",
                                     fall.art,    "--format",       "csv"};
    // The command must be asked for both models exactly when the view was switched, or the texts
    // would differ.
    if (fall.vergleich) {
        args.insert(args.end(), {"--modell", "beide"});
    }
    std::string aus;
    std::string fehler;
    ASSERT_EQ(RuvekCli(args, aus, fehler), kErfolg) << fehler;
    // Without this, two empty texts would pass as equal.
    ASSERT_FALSE(aus.empty());
    EXPECT_EQ(ansicht.KennlinieAlsCsv(), aus);
    // Compared as truth values, so the name must be there with the comparison and must be missing
    // without it.
    EXPECT_EQ(aus.find("bem,") != std::string::npos, fall.vergleich);
}

INSTANTIATE_TEST_SUITE_P(
    JedeKennlinie, Kennlinienexport,
    ::testing::Values(Exportfall{"cp", kAnzeigeCp, false}, Exportfall{"cm", kAnzeigeCm, false},
                      Exportfall{"cs", kAnzeigeCs, false},
                      Exportfall{"betrieb", kAnzeigeBetrieb, false},
                      Exportfall{"auftrieb", kAnzeigeAuftrieb, false},
                      Exportfall{"widerstand", kAnzeigeWiderstand, false},
                      Exportfall{"cp", kAnzeigeCp, true}, Exportfall{"cs", kAnzeigeCs, true}),
    [](const ::testing::TestParamInfo<Exportfall>& info) {
        // Test names must be unique: cp and cs each occur twice, and the suffix turns the second
        // into cpMitVergleich and csMitVergleich.
        return std::string(info.param.art) + (info.param.vergleich ? "MitVergleich" : "");
    });

} // namespace
