#include "engine/Xfoilskript.h"

#include "platform/Text.h"

#include <cctype>
#include <cmath>

std::string PruefeSweep(const Xfoilsweep& s) {
    // Beyond these xfoil's boundary layer does not converge and it prints without end.
    if (!(s.m_Re >= kXfoilKleinsteRe && s.m_Re <= kXfoilGroessteRe)) {
        return "Die Reynoldszahl muss zwischen 1e3 und 1e8 liegen.";
    }
    if (!(s.m_Ncrit > 0 && s.m_Ncrit <= 20)) {
        return "Ncrit muss zwischen 0 und 20 liegen.";
    }
    if (!(s.m_Von < 0 && s.m_Bis > 0 && s.m_Von >= -90 && s.m_Bis <= 90)) {
        return "Der Winkelbereich muss von unter 0 bis über 0 Grad reichen, höchstens ±90 Grad.";
    }
    if (!(s.m_Schritt >= 0.05) || (s.m_Bis - s.m_Von) / s.m_Schritt > kXfoilMaxWinkel) {
        return Formatiere("Die Schrittweite muss mindestens 0.05 Grad betragen und höchstens %d "
                          "Winkel ergeben.",
                          kXfoilMaxWinkel);
    }
    return "";
}

std::string XfoilNamenszeile(const std::string& name) {
    // xfoil reads its first line as two numbers first (Fortran list-directed input: "1 2 x",
    // "1,2", "inf 3" and "nan" all count) and takes it as the name only when that fails; a
    // name that starts with a word no number can start with is always a name.
    if (name.empty()) {
        return "Profil";
    }
    std::string erstes = name.substr(0, name.find_first_of(" \t,/"));
    for (char& c : erstes) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const bool buchstabe = std::isalpha(static_cast<unsigned char>(name[0])) != 0;
    const bool zahlwort = erstes.rfind("inf", 0) == 0 || erstes.rfind("nan", 0) == 0;
    if (!buchstabe || zahlwort) {
        return ("Profil " + name).substr(0, 40);
    }
    return name.substr(0, 40);
}

std::string XfoilKoordinatentext(const Koordinaten& koordinaten) {
    std::string text = XfoilNamenszeile(koordinaten.m_Name) + "\n";
    for (const Punkt& p : koordinaten.m_Punkte) {
        text += Formatiere("%.7f %.7f\n", p.x, p.y);
    }
    return text;
}

std::string XfoilBefehle(const Xfoilsweep& s) {
    std::string b;
    // Plotting off: no window, no display needed.
    b += "PLOP\nG\n\n";
    b += std::string("LOAD ") + kXfoilKoordinaten + "\n";
    // Even panelling: the file's own spacing may be too coarse or too uneven for the solver.
    b += "PANE\n";
    b += "OPER\n";
    b += Formatiere("VISC %.6g\n", s.m_Re);
    b += Formatiere("VPAR\nN %.6g\n\n", s.m_Ncrit);
    b += "ITER 200\n";
    b += std::string("PACC\n") + kXfoilPolare + "\n\n";
    b += Formatiere("ASEQ 0 %.6g %.6g\n", s.m_Bis, s.m_Schritt);
    // From 0 degrees again with a fresh boundary layer: starting the negative side from the
    // stalled solution of the positive one would often not converge.
    b += "INIT\n";
    b += Formatiere("ASEQ %.6g %.6g %.6g\n", -s.m_Schritt, s.m_Von, -s.m_Schritt);
    b += "PACC\n\nQUIT\n";
    return b;
}
