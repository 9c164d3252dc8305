#pragma once

// A small value chart for the yield pages: a plot rectangle with rounded axis ranges, a dotted
// grid, tick labels and curves that lift the pen over gaps and points off the axes. Text is the
// pages' fixed-pitch font, as in the characteristic charts.

#include <optional>
#include <string>
#include <vector>

class CDC;
struct CPen;

struct Achsenbereich {
    double m_Min = 0;
    double m_Max = 1;
    double m_Schritt = 0.1;
};

// 0 to a rounded value at or above hoechster, with 4 to 10 divisions of 1, 2 or 5 times a power
// of ten. A value that is not a positive finite number gives 0 to 1.
Achsenbereich BereichBis(double hoechster);

struct Bildpunkt {
    double x = 0;
    double y = 0;
    bool m_Gueltig = true;
};

class CWertebild {
public:
    // Rectangle in page units (y up, so oben > unten).
    CWertebild(CDC& dc, int links, int oben, int rechts, int unten, Achsenbereich x,
               Achsenbereich y);

    // Frame, grid, tick labels (printf formats for one double) and the axis names.
    void ZeichneAchsen(const std::string& achseX, const std::string& achseY, const char* formatX,
                       const char* formatY);
    void ZeichneKurve(const std::vector<Bildpunkt>& punkte, const CPen& stift);

    // Page point of a value; nullopt outside the axis range or off the integer plane.
    std::optional<int> X(double x) const;
    std::optional<int> Y(double y) const;

    int Links() const { return m_Links; }
    int Oben() const { return m_Oben; }
    int Rechts() const { return m_Rechts; }
    int Unten() const { return m_Unten; }

private:
    CDC& m_DC;
    int m_Links;
    int m_Oben;
    int m_Rechts;
    int m_Unten;
    Achsenbereich m_X;
    Achsenbereich m_Y;
};

// Text at a page point in the pages' font of the given cell height (UTF-8).
void SchreibeText(CDC& dc, int x, int y, int hoehe, const std::string& text);
// A short line in the pen, as the legend's sample of a curve, then the stock pen again.
void ZeichneMuster(CDC& dc, int x, int y, int laenge, const CPen& stift);
