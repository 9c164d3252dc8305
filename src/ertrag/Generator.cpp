/*
 * Turns a generator description, either a table file or a battery model in text form, into a
 * Generator that answers how much power it delivers and demands at a given speed. LiesGenerator
 * picks the reader by the prefix; the readers collect the errors of single entries and build the
 * object only when there are none. The query methods divide and search without checks of their
 * own, so they rely on what the readers guarantee: strictly ascending speeds, efficiencies above
 * zero and positive model values. Outside a measured table the power is zero below the first speed
 * and NaN above the last.
 */
#include "ertrag/Generator.h"

#include "platform/Text.h"
#include "platform/Textdatei.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kKopf = "drehzahl_1_min,leistung_w";
constexpr const char* kKopfMitWirkungsgrad = "drehzahl_1_min,leistung_w,wirkungsgrad";
constexpr double kKleinsterModellwert = kKleinsterBatteriewert;
constexpr double kHoechsterModellwert = kGroessterBatteriewert;
// Beyond these a line is no measurement of a small turbine's generator, and the arithmetic of
// the operating point would leave the finite numbers.
constexpr double kHoechsteDrehzahl = 1e6; // 1/min
constexpr double kHoechsteLeistung = 1e9; // W
// A field from the file is quoted at most this long in a message.
constexpr std::size_t kZitatlaenge = 40;

// Removing \r as well lets files with Windows line ends pass; text of blanks only becomes empty.
std::string Getrimmt(const std::string& text) {
    const auto anfang = text.find_first_not_of(" \t\r");
    if (anfang == std::string::npos) {
        return {};
    }
    const auto ende = text.find_last_not_of(" \t\r");
    return text.substr(anfang, ende - anfang + 1);
}

// Returns at least one field: an empty text gives one empty field, and "1,,3" gives three with the
// middle one empty. Empty fields are kept so that the count of columns shows a missing or surplus
// comma.
std::vector<std::string> Felder(const std::string& zeile, char trenner) {
    std::vector<std::string> felder;
    std::size_t anfang = 0;
    while (true) {
        const std::size_t p = zeile.find(trenner, anfang);
        // For the last field p is npos; the length is then far too large, and substr cuts it at
        // the end of the line.
        felder.push_back(Getrimmt(zeile.substr(anfang, p - anfang)));
        if (p == std::string::npos) {
            return felder;
        }
        anfang = p + 1;
    }
}

// Shortens before masking, so the cut cannot split the replacement of a control character.
std::string Zitat(const std::string& text) {
    std::string kurz = Utf8Anfang(text, kZitatlaenge);
    if (kurz.size() < text.size()) {
        kurz += "…";
    }
    return "„" + MaskiereSteuerzeichen(kurz) + "“";
}

// The whole field must be a number: "5 W" fails on the rest after the 5, and an infinity or NaN
// fails on isfinite. On failure wert may already be overwritten, so callers use it only after
// true.
bool AlsZahl(const std::string& feld, double& wert) {
    char* ende = nullptr;
    wert = ZahlAusText(feld.c_str(), &ende);
    return !feld.empty() && ende != nullptr && *ende == '\0' && std::isfinite(wert);
}

// Linear interpolation of wert over the points' speeds; the caller keeps n in their range.
template <class Wert> double Zwischen(const std::vector<Generatorpunkt>& p, double n, Wert wert) {
    // Finds the first point above n, so an n exactly on a point starts the segment to its right
    // with t = 0. For points at 100 and 200 with values 0 and 500, n = 150 gives t = 0.5 and 250.
    // An n below the first point would make oben - 1 step before the list; strictly ascending
    // speeds keep the divisor above zero.
    const auto oben = std::upper_bound(
        p.begin(), p.end(), n, [](double d, const Generatorpunkt& q) { return d < q.m_Drehzahl; });
    // Reached when n is the last speed, which has no segment to its right.
    if (oben == p.end()) {
        return wert(p.back());
    }
    const auto unten = oben - 1;
    const double t = (n - unten->m_Drehzahl) / (oben->m_Drehzahl - unten->m_Drehzahl);
    return wert(*unten) + t * (wert(*oben) - wert(*unten));
}

// The checks of one data line; the point goes to punkte when the line is usable.
struct Zeilenleser {
    // The two lists belong to the caller and must outlive the reader. Each call of Lies adds
    // exactly one entry to one of them, a point or an error, which the limit on the number of
    // lines counts on.
    bool mitWirkungsgrad;
    double wirkungsgrad;
    std::vector<Generatorpunkt>& punkte;
    std::vector<std::string>& fehler;
    int letzteZeile = 0;

    void Lies(const std::string& zeile, int nummer) {
        const std::vector<std::string> f = Felder(zeile, ',');
        const std::size_t spalten = mitWirkungsgrad ? 3 : 2;
        const std::string wo = Formatiere("Zeile %d: ", nummer);
        if (f.size() != spalten) {
            fehler.push_back(wo +
                             Formatiere("%zu Werte erwartet, %zu gefunden.", spalten, f.size()));
            return;
        }
        // The third place starts with the general efficiency, which stays in force when the table
        // has only two columns.
        double w[3] = {0, 0, wirkungsgrad};
        for (std::size_t i = 0; i < spalten; ++i) {
            if (!AlsZahl(f[i], w[i])) {
                fehler.push_back(wo + Zitat(f[i]) + " ist keine endliche Zahl.");
                return;
            }
        }
        if (w[0] < 0 || w[0] > kHoechsteDrehzahl) {
            fehler.push_back(wo + Formatiere("Die Drehzahl muss zwischen 0 und %g 1/min liegen.",
                                             kHoechsteDrehzahl));
        } else if (w[1] < 0 || w[1] > kHoechsteLeistung) {
            fehler.push_back(wo + Formatiere("Die Leistung muss zwischen 0 und %g W liegen.",
                                             kHoechsteLeistung));
        } else if (!IstWirkungsgrad(w[2])) {
            fehler.push_back(wo + Formatiere("Der Wirkungsgrad muss zwischen %g und 1 liegen.",
                                             kKleinsterWirkungsgrad));
        } else if (!punkte.empty() && !(w[0] > punkte.back().m_Drehzahl)) {
            // Compares with the last accepted point, not with the line before, so a rejected line
            // does not cause errors in the ones after it. Equal speeds are rejected too, since
            // interpolation divides by their difference.
            fehler.push_back(wo + Formatiere("Die Drehzahl %g ist nicht größer als %g in Zeile "
                                             "%d; die Drehzahlen müssen aufsteigen.",
                                             w[0], punkte.back().m_Drehzahl, letzteZeile));
        } else {
            punkte.push_back({w[0], w[1], w[2]});
            letzteZeile = nummer;
        }
    }
};

} // namespace

bool IstWirkungsgrad(double eta) {
    return std::isfinite(eta) && eta >= kKleinsterWirkungsgrad && eta <= 1;
}

// Takes the points unchecked; they must already ascend strictly and have efficiencies above zero.
Generator Generator::Kennlinie(std::vector<Generatorpunkt> punkte, bool mitWirkungsgrad,
                               std::string quelle) {
    Generator g;
    g.m_Punkte = std::move(punkte);
    g.m_MitWirkungsgrad = mitWirkungsgrad;
    g.m_Quelle = std::move(quelle);
    return g;
}

// Takes the model unchecked; its k, resistance and efficiency are divisors later and must not be
// zero.
Generator Generator::Batterie(const Batteriemodell& modell) {
    Generator g;
    g.m_Batterie = true;
    g.m_Modell = modell;
    return g;
}

// The battery holds its voltage U, and the current is what k * n exceeds it by, divided by R. With
// U = 24, k = 0.12 and R = 0.5 charging starts above 200 1/min, and 300 1/min gives 24 * (36 - 24)
// / 0.5 = 576 W. Below that speed the formula would turn negative, hence the zero.
double Generator::Elektrisch(double n) const {
    if (m_Batterie) {
        const Batteriemodell& b = m_Modell;
        return n > Einschaltdrehzahl() ? b.m_Spannung * (b.m_K * n - b.m_Spannung) / b.m_Widerstand
                                       : 0;
    }
    if (m_Punkte.empty() || n < m_Punkte.front().m_Drehzahl) {
        return 0;
    }
    if (n > m_Punkte.back().m_Drehzahl) {
        // The table says nothing about higher speeds. Comparisons with NaN are false, so a caller
        // has to test for it or stay within LetzteDrehzahl.
        return std::numeric_limits<double>::quiet_NaN();
    }
    return Zwischen(m_Punkte, n, [](const Generatorpunkt& p) { return p.m_Leistung; });
}

double Generator::Wellenbedarf(double n) const {
    if (m_Batterie) {
        return Elektrisch(n) / m_Modell.m_Wirkungsgrad;
    }
    if (m_Punkte.empty() || n < m_Punkte.front().m_Drehzahl) {
        return 0;
    }
    if (n > m_Punkte.back().m_Drehzahl) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // Interpolates the shaft power of the points, not the quotient of two interpolated values.
    // With 80 W at 0.8 and 450 W at 0.9 the points need 100 W and 500 W, so halfway it is 300 W,
    // whereas Elektrisch divided by Wirkungsgrad would give 265 / 0.85, about 312 W.
    return Zwischen(m_Punkte, n,
                    [](const Generatorpunkt& p) { return p.m_Leistung / p.m_Wirkungsgrad; });
}

// The demand approached from lower speeds. It differs from Wellenbedarf only at the first speed of
// a table, where the demand jumps from zero to the first point's value; the battery model starts
// at zero power and has no jump.
double Generator::WellenbedarfLinks(double n) const {
    if (!m_Batterie && (m_Punkte.empty() || n <= m_Punkte.front().m_Drehzahl)) {
        return 0;
    }
    return Wellenbedarf(n);
}

double Generator::Wirkungsgrad(double n) const {
    if (m_Batterie || m_Punkte.empty()) {
        return m_Batterie ? m_Modell.m_Wirkungsgrad : kGeneratorWirkungsgrad;
    }
    // Outside the table the efficiency of the nearest end point holds, so unlike the power this
    // never becomes NaN for a finite n. The clamp also keeps Zwischen within its range.
    const double k = std::clamp(n, m_Punkte.front().m_Drehzahl, m_Punkte.back().m_Drehzahl);
    return Zwischen(m_Punkte, k, [](const Generatorpunkt& p) { return p.m_Wirkungsgrad; });
}

double Generator::Einschaltdrehzahl() const {
    if (m_Batterie) {
        // The speed at which k * n just reaches the battery voltage.
        return m_Modell.m_Spannung / m_Modell.m_K;
    }
    return m_Punkte.empty() ? 0 : m_Punkte.front().m_Drehzahl;
}

double Generator::LetzteDrehzahl() const {
    if (m_Batterie) {
        return std::numeric_limits<double>::infinity();
    }
    return m_Punkte.empty() ? 0 : m_Punkte.back().m_Drehzahl;
}

// The speeds at which the demand may bend or jump; between neighbouring ones it is a straight
// line, as it is above the single speed of the battery model.
std::vector<double> Generator::Knicke() const {
    if (m_Batterie) {
        return {Einschaltdrehzahl()};
    }
    std::vector<double> k;
    k.reserve(m_Punkte.size());
    for (const Generatorpunkt& p : m_Punkte) {
        k.push_back(p.m_Drehzahl);
    }
    return k;
}

// Works on a copy and leaves this generator as it is; a measured table has no k and comes back
// unchanged.
Generator Generator::MitK(double k) const {
    Generator g = *this;
    if (g.m_Batterie) {
        g.m_Modell.m_K = k;
    }
    return g;
}

std::optional<Generator> LiesGeneratortext(const std::string& text, double wirkungsgrad,
                                           const std::string& quelle, std::string& grund) {
    if (!IstWirkungsgrad(wirkungsgrad)) {
        grund = Formatiere("Der Wirkungsgrad des Generators muss zwischen %g und 1 liegen.",
                           kKleinsterWirkungsgrad);
        return std::nullopt;
    }
    const std::string bom = "\xEF\xBB\xBF";
    // A byte order mark left in place would become part of the first column's name, and the header
    // would not match.
    const std::string inhalt = text.starts_with(bom) ? text.substr(bom.size()) : text;
    std::vector<Generatorpunkt> punkte;
    std::vector<std::string> fehler;
    std::optional<Zeilenleser> leser;
    std::size_t anfang = 0;
    // The test with <= and the cut at the text's end also read a last line without a line break;
    // after a final line break one empty line follows and is skipped. Empty lines are counted, so
    // the numbers in the messages match the file.
    for (int nummer = 1; anfang <= inhalt.size(); ++nummer) {
        const std::size_t ende = std::min(inhalt.find('\n', anfang), inhalt.size());
        const std::string zeile = Getrimmt(inhalt.substr(anfang, ende - anfang));
        anfang = ende + 1;
        if (zeile.empty()) {
            continue;
        }
        if (!leser) {
            std::string kopf;
            // Puts the header together again from trimmed fields, so blanks around the commas do
            // not matter, while names and their order must match exactly.
            for (const std::string& f : Felder(zeile, ',')) {
                kopf += (kopf.empty() ? "" : ",") + f;
            }
            if (kopf != kKopf && kopf != kKopfMitWirkungsgrad) {
                grund = quelle + Formatiere(": Zeile %d: Die Kopfzeile muss „%s“ oder „%s“ "
                                            "lauten.",
                                            nummer, kKopf, kKopfMitWirkungsgrad);
                // Without a known header the meaning of the columns is open, so reading ends here
                // instead of collecting an error for each line.
                return std::nullopt;
            }
            leser.emplace(Zeilenleser{kopf == kKopfMitWirkungsgrad, wirkungsgrad, punkte, fehler});
            continue;
        }
        // The sum is the number of data lines read so far, good or bad, so a wrong file of any
        // length cannot fill the error list without end.
        if (punkte.size() + fehler.size() >= static_cast<std::size_t>(kHoechsteGeneratorpunkte)) {
            fehler.push_back(
                Formatiere("Zeile %d: Mehr als %d Punkte sind keine Generatorkennlinie.", nummer,
                           kHoechsteGeneratorpunkte));
            break;
        }
        leser->Lies(zeile, nummer);
    }
    if (!leser) {
        grund =
            quelle + Formatiere(": Die Datei ist leer; erwartet wird die Kopfzeile „%s“.", kKopf);
        return std::nullopt;
    }
    // Reported only when no line failed; otherwise the rejected lines already explain the lack of
    // points.
    if (fehler.empty() && punkte.size() < 2) {
        fehler.push_back(Formatiere("Die Datei enthält %s; eine Generatorkennlinie braucht "
                                    "mindestens zwei Punkte.",
                                    punkte.empty() ? "keinen Punkt" : "nur einen Punkt"));
    }
    if (!fehler.empty()) {
        grund = quelle + ":";
        for (const std::string& f : fehler) {
            grund += "\n  " + f;
        }
        return std::nullopt;
    }
    return Generator::Kennlinie(std::move(punkte), leser->mitWirkungsgrad, quelle);
}

std::optional<Generator> LiesGeneratordatei(const std::string& pfad, double wirkungsgrad,
                                            std::string& grund) {
    std::string text;
    if (!LeseTextdatei(pfad, text, grund)) {
        return std::nullopt;
    }
    return LiesGeneratortext(text, wirkungsgrad, pfad, grund);
}

std::optional<Generator> LiesBatteriemodell(const std::string& angabe, double wirkungsgrad,
                                            std::string& grund) {
    // The prefix is optional here, so the bare list of values works as well.
    const std::string werte = angabe.starts_with(kBatterieVorsatz)
                                  ? angabe.substr(std::string(kBatterieVorsatz).size())
                                  : angabe;
    struct Wert {
        const char* name;
        double* ziel;
        bool gesetzt;
    };
    // The general efficiency is preset, which makes eta the one value that may be left out.
    Batteriemodell b{0, 0, 0, wirkungsgrad};
    // The three required values must stay in front, because the check after the loop goes through
    // the first three entries only.
    Wert namen[] = {{"U", &b.m_Spannung, false},
                    {"k", &b.m_K, false},
                    {"R", &b.m_Widerstand, false},
                    {"eta", &b.m_Wirkungsgrad, false}};
    std::vector<std::string> fehler;
    for (const std::string& feld : Felder(werte, ',')) {
        const std::size_t gleich = feld.find('=');
        Wert* w = nullptr;
        for (Wert& n : namen) {
            // Blanks around the name are ignored, upper and lower case are not: "U = 24" is
            // accepted, "u=24" is an unknown name.
            if (gleich != std::string::npos && Getrimmt(feld.substr(0, gleich)) == n.name) {
                w = &n;
            }
        }
        double zahl = 0;
        if (gleich == std::string::npos) {
            fehler.push_back(Zitat(feld) + " hat nicht die Form Name=Wert.");
        } else if (w == nullptr) {
            fehler.push_back(Zitat(feld.substr(0, gleich)) +
                             " ist kein Wert des Modells; es gibt U, k, R und eta.");
        } else if (w->gesetzt) {
            fehler.push_back(std::string(w->name) + " ist doppelt angegeben.");
        } else if (!AlsZahl(Getrimmt(feld.substr(gleich + 1)), zahl)) {
            fehler.push_back(Zitat(feld) + ": der Wert ist keine endliche Zahl.");
        } else {
            *w->ziel = zahl;
            // Set only after a successful reading, so a second entry of the same name is reported
            // and does not replace the first.
            w->gesetzt = true;
        }
    }
    for (int i = 0; i < 3; ++i) {
        const Wert& n = namen[i];
        if (!n.gesetzt) {
            fehler.emplace_back(std::string(n.name) + " fehlt.");
        } else if (!(*n.ziel >= kKleinsterModellwert) || *n.ziel > kHoechsterModellwert) {
            fehler.emplace_back(std::string(n.name) + Formatiere(" muss zwischen %g und %g liegen.",
                                                                 kKleinsterModellwert,
                                                                 kHoechsterModellwert));
        }
    }
    // Checks the efficiency from the text or, when that names none, the one passed in.
    if (!IstWirkungsgrad(b.m_Wirkungsgrad)) {
        fehler.push_back(Formatiere("eta muss zwischen %g und 1 liegen.", kKleinsterWirkungsgrad));
    }
    if (!fehler.empty()) {
        grund = "Batteriemodell " + Zitat(angabe) + ":";
        for (const std::string& f : fehler) {
            grund += " " + f;
        }
        return std::nullopt;
    }
    return Generator::Batterie(b);
}

std::optional<Generator> LiesGenerator(const std::string& angabe, double wirkungsgrad,
                                       std::string& grund) {
    // The prefix alone decides; any other text is taken as the path of a table file.
    if (angabe.starts_with(kBatterieVorsatz)) {
        return LiesBatteriemodell(angabe, wirkungsgrad, grund);
    }
    return LiesGeneratordatei(angabe, wirkungsgrad, grund);
}
