#include "engine/Radfabrik.h"

#include "doc/RuvekDoc.h"
#include "engine/BerechneRadEinf.h"
#include "platform/Text.h"

namespace {

// The constructor arguments, shared by every class the factory may build.
struct Bauplan {
    CRuvekDoc* dokument;
    CDC* pDC;
    ProfilSpeicher* speicher;
    int projektion;
    int massstabsart;
    Kurvenpunkt* kurve[5];

    template <class Rad> [[nodiscard]] std::unique_ptr<CBerechneRad> Baue() const {
        return std::make_unique<Rad>(dokument, pDC, speicher, projektion, massstabsart, kurve[0],
                                     kurve[1], kurve[2], kurve[3], kurve[4]);
    }
};

} // namespace

std::unique_ptr<CBerechneRad> ErzeugeRad(CRuvekDoc* dokument, CDC* pDC, ProfilSpeicher* speicher,
                                         int projektion, int massstabsart, Kurvenpunkt* kurve1,
                                         Kurvenpunkt* kurve2, Kurvenpunkt* kurve3,
                                         Kurvenpunkt* kurve4, Kurvenpunkt* kurve5) {
    const Bauplan plan{dokument,   pDC,          speicher,
                       projektion, massstabsart, {kurve1, kurve2, kurve3, kurve4, kurve5}};
    RadDaten& daten = dokument->m_Daten;
    switch (daten.m_Methode) {
    case 1:
        return plan.Baue<CBerechneRad>();
    case 2:
        return plan.Baue<CBerechneRadEinf1>();
    case 3:
        return plan.Baue<CBerechneRadEinf2>();
    case 4:
        return plan.Baue<CBerechneRadEinf3>();
    case 5:
        return plan.Baue<CBerechneRadEinf4>();
    case 6: {
        auto rad = plan.Baue<CBerechneRadEinf5>();
        if (daten.m_Methode != -1) {
            return rad;
        }
        // The profile has no lift polar: from now on the blade is the optimal one.
        rad.reset();
        daten.m_Methode = 1;
        return plan.Baue<CBerechneRad>();
    }
    default:
        return nullptr;
    }
}

std::unique_ptr<CBerechneRad> ErzeugeRad(CRuvekDoc* dokument, CDC* pDC, ProfilSpeicher* speicher,
                                         int projektion, int massstabsart, Kurvenhalter& kurven) {
    return ErzeugeRad(dokument, pDC, speicher, projektion, massstabsart, kurven.Kurve(1),
                      kurven.Kurve(2), kurven.Kurve(3), kurven.Kurve(4), kurven.Kurve(5));
}

std::string Fluegeltext(int methode) {
    if (methode == 1) {
        return "optimal";
    }
    if (methode >= 2 && methode <= 6) {
        return Formatiere("vereinfacht(%d)", methode - 1);
    }
    return {};
}
