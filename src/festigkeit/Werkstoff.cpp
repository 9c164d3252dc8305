#include "festigkeit/Werkstoff.h"

#include "platform/Text.h"

#include <cmath>

namespace {

constexpr double kMpa = 1e6;
constexpr double kGpa = 1e9;

// The design strength is the material's characteristic (5 % fractile) bending strength, or the
// yield strength for the metal; the only safety is the load factor of the check. Values of the
// printed plastics are those of solid printed test bars (100 % infill) and lie well below them
// across the layers: the blade is to be printed with its layers along the span.
std::vector<Werkstoff> Voreinstellungen() {
    return {
        // EN 338:2016, Table 1, softwood C16: f_m,k 16 N/mm^2, E_0,mean 8 kN/mm^2,
        // rho_mean 370 kg/m^3.
        {"c16", "Nadelholz C16", 370, 16 * kMpa, 8 * kGpa},
        // EN 338:2016, Table 1, softwood C24: f_m,k 24 N/mm^2, E_0,mean 11 kN/mm^2,
        // rho_mean 420 kg/m^3.
        {"c24", "Nadelholz C24", 420, 24 * kMpa, 11 * kGpa},
        // EN 338:2016, Table 1, softwood C30: f_m,k 30 N/mm^2, E_0,mean 12 kN/mm^2,
        // rho_mean 460 kg/m^3.
        {"c30", "Nadelholz C30", 460, 30 * kMpa, 12 * kGpa},
        // EN 338:2016, Table 1, hardwood D30 (e.g. oak): f_m,k 30 N/mm^2, E_0,mean 11 kN/mm^2,
        // rho_mean 640 kg/m^3.
        {"d30", "Laubholz D30", 640, 30 * kMpa, 11 * kGpa},
        // Birch plywood, 12 mm, 9 plies, bending parallel to the face grain: Finnish Forest
        // Industries Federation, Handbook of Finnish Plywood (2002), characteristic values
        // rounded down: f_m 50 N/mm^2, E_m 10 kN/mm^2, density 680 kg/m^3.
        {"birke-sperrholz", "Birkensperrholz", 680, 50 * kMpa, 10 * kGpa},
        // Glass-fibre reinforced epoxy, quasi-isotropic fabric laminate: M. F. Ashby,
        // Materials Selection in Mechanical Design, 4th ed. (2011), data for GFRP: density
        // 1750-1970 kg/m^3, modulus 15-28 GPa, strength 110-192 MPa; the middle of the density,
        // the lower end of modulus and strength.
        {"gfk", "GFK-Laminat", 1860, 110 * kMpa, 15 * kGpa},
        // Carbon-fibre reinforced epoxy, quasi-isotropic laminate: the same source, data for
        // CFRP: density 1500-1600 kg/m^3, modulus 69-150 GPa, strength 550-1050 MPa; the middle
        // of the density, the lower end of modulus and strength.
        {"cfk", "CFK-Laminat", 1550, 550 * kMpa, 69 * kGpa},
        // PLA as printed: typical technical data sheets of PLA filaments, flexural test bars
        // (ISO 178) printed flat: density 1240 kg/m^3, flexural strength 60-100 MPa, flexural
        // modulus 2.3-3.5 GPa; the lower ends, the strength further down to 50 MPa for the
        // layer bond.
        {"pla", "PLA (gedruckt)", 1240, 50 * kMpa, 2.3 * kGpa},
        // PETG as printed: typical technical data sheets of PETG filaments, flexural test bars
        // (ISO 178): density 1270 kg/m^3, flexural strength 60-70 MPa, flexural modulus
        // 1.9-2.1 GPa; the lower ends, the strength down to 45 MPa for the layer bond.
        {"petg", "PETG (gedruckt)", 1270, 45 * kMpa, 1.9 * kGpa},
        // Aluminium EN AW-6082 T6, extruded, wall up to 5 mm: EN 755-2 and EN 1999-1-1,
        // Table 3.2b: 0.2 % proof strength f_o 250 N/mm^2; EN 1999-1-1, 3.2.5: E 70000 N/mm^2,
        // density 2700 kg/m^3.
        {"aluminium-6082", "Aluminium EN AW-6082 T6", 2700, 250 * kMpa, 70 * kGpa},
    };
}

bool Zwischen(double wert, double lo, double hi) {
    return std::isfinite(wert) && wert >= lo && wert <= hi;
}

} // namespace

const std::vector<Werkstoff>& Werkstoffe() {
    static const std::vector<Werkstoff> werkstoffe = Voreinstellungen();
    return werkstoffe;
}

std::optional<Werkstoff> WerkstoffAus(const std::string& name) {
    for (const Werkstoff& w : Werkstoffe()) {
        if (w.m_Name == name) {
            return w;
        }
    }
    return std::nullopt;
}

std::optional<Werkstoff> EigenerWerkstoff(double dichte, double festigkeitMpa, double emodulGpa,
                                          std::string& grund) {
    if (!Zwischen(dichte, kKleinsteDichte, kGroessteDichte)) {
        grund = Formatiere("Die Dichte muss zwischen %g und %g kg/m³ liegen.", kKleinsteDichte,
                           kGroessteDichte);
    } else if (!Zwischen(festigkeitMpa, kKleinsteFestigkeit, kGroessteFestigkeit)) {
        grund = Formatiere("Die Festigkeit muss zwischen %g und %g MPa liegen.",
                           kKleinsteFestigkeit, kGroessteFestigkeit);
    } else if (!Zwischen(emodulGpa, kKleinsterEModul, kGroessterEModul)) {
        grund = Formatiere("Der E-Modul muss zwischen %g und %g GPa liegen.", kKleinsterEModul,
                           kGroessterEModul);
    } else {
        return Werkstoff{"eigen", "eigener Werkstoff", dichte, festigkeitMpa * kMpa,
                         emodulGpa * kGpa};
    }
    return std::nullopt;
}

Festigkeitsvorgaben StandardFestigkeitsvorgaben() {
    Festigkeitsvorgaben v;
    v.m_Werkstoff = *WerkstoffAus("c24");
    return v;
}

std::string PruefeFestigkeitsvorgaben(const Festigkeitsvorgaben& v) {
    const Werkstoff& w = v.m_Werkstoff;
    std::string grund;
    if (!EigenerWerkstoff(w.m_Dichte, w.m_Festigkeit / kMpa, w.m_EModul / kGpa, grund)) {
        return grund;
    }
    if (!(v.m_Sturmwind > 0) || !(v.m_Sturmwind <= kGroessterWind)) {
        return Formatiere("Der Sturmwind muss über 0 und höchstens %g m/s sein.", kGroessterWind);
    }
    if (!(v.m_Durchgangswind >= 0) || !(v.m_Durchgangswind <= kGroessterWind)) {
        return Formatiere("Der Wind beim Durchgehen muss über 0 und höchstens %g m/s sein.",
                          kGroessterWind);
    }
    if (!(v.m_Lastfaktor >= 1) || !(v.m_Lastfaktor <= kGroessterLastfaktor)) {
        return Formatiere("Der Lastfaktor muss zwischen 1 und %g liegen.", kGroessterLastfaktor);
    }
    return {};
}

std::string FestigkeitsSchluessel(const Festigkeitsvorgaben& v) {
    const Werkstoff& w = v.m_Werkstoff;
    return w.m_Name + '\n' + w.m_Text + '\n' +
           Formatiere("%.17g %.17g %.17g %.17g %.17g %.17g", w.m_Dichte, w.m_Festigkeit, w.m_EModul,
                      v.m_Sturmwind, v.m_Durchgangswind, v.m_Lastfaktor);
}
