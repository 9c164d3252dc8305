#include "festigkeit/Balken.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

// LAPACK (reference implementation, Fortran calling convention with the lengths of the
// character arguments at the end): selected eigenvalues and eigenvectors of the banded
// generalized symmetric-definite problem A z = lambda B z.
extern "C" void dsbgvx_(const char* jobz, const char* range, const char* uplo, const int* n,
                        const int* ka, const int* kb, double* ab, const int* ldab, double* bb,
                        const int* ldbb, double* q, const int* ldq, const double* vl,
                        const double* vu, const int* il, const int* iu, const double* abstol,
                        int* m, double* w, double* z, const int* ldz, double* work, int* iwork,
                        int* ifail, int* info, std::size_t, std::size_t, std::size_t);

std::vector<double> VonDerSpitze(const std::vector<double>& r, const std::vector<double>& f) {
    const std::size_t n = std::min(r.size(), f.size());
    std::vector<double> summe(n, 0.0);
    for (std::size_t i = n; i > 1; --i) {
        summe[i - 2] = summe[i - 1] + (f[i - 2] + f[i - 1]) / 2 * (r[i - 1] - r[i - 2]);
    }
    return summe;
}

double UeberDasBlatt(const std::vector<double>& r, const std::vector<double>& f) {
    const std::vector<double> s = VonDerSpitze(r, f);
    return s.empty() ? 0 : s.front();
}

namespace {

// Degrees of freedom per node: edgewise displacement and slope, flapwise displacement and slope.
constexpr int kFreiheiten = 4;
// Half bandwidth of the matrices: an element couples the eight freedoms of its two nodes.
constexpr int kBand = 2 * kFreiheiten - 1;

// The 4x4 bending stiffness (per unit E I) and consistent mass (per unit mass per length) of a
// Hermite beam element of length L, in the order (w1, w1', w2, w2').
using Matrix4 = std::array<std::array<double, 4>, 4>;

Matrix4 Steifigkeit(double L) {
    const double k = 1 / (L * L * L);
    return {{{12 * k, 6 * L * k, -12 * k, 6 * L * k},
             {6 * L * k, 4 * L * L * k, -6 * L * k, 2 * L * L * k},
             {-12 * k, -6 * L * k, 12 * k, -6 * L * k},
             {6 * L * k, 2 * L * L * k, -6 * L * k, 4 * L * L * k}}};
}

Matrix4 Masse(double L) {
    const double m = L / 420;
    return {{{156 * m, 22 * L * m, 54 * m, -13 * L * m},
             {22 * L * m, 4 * L * L * m, 13 * L * m, -3 * L * L * m},
             {54 * m, 13 * L * m, 156 * m, -22 * L * m},
             {-13 * L * m, -3 * L * L * m, -22 * L * m, 4 * L * L * m}}};
}

// The upper band of a symmetric matrix of n freedoms in LAPACK's layout: A(i, j), i <= j, at
// ab[(kBand + i - j) + j * (kBand + 1)] (zero-based).
class Bandmatrix {
public:
    explicit Bandmatrix(int n) : m_Werte(static_cast<std::size_t>(n) * (kBand + 1), 0.0) {}
    void Addiere(int i, int j, double wert) {
        if (i < 0 || j < 0 || i > j) {
            return; // the clamped freedoms, and the lower triangle, which mirrors the upper
        }
        m_Werte[static_cast<std::size_t>(kBand + i - j) +
                static_cast<std::size_t>(j) * (kBand + 1)] += wert;
    }
    double* Daten() { return m_Werte.data(); }

private:
    std::vector<double> m_Werte;
};

// Global freedom of local freedom k (0..3 within the direction's w, w' of both nodes) of the
// element from node e to e + 1, direction d (0 edgewise, 1 flapwise); node 0 is clamped and has
// none, so node j's freedoms start at (j - 1) * 4.
int Freiheit(int e, int k, int d) {
    const int knoten = e + k / 2;
    return (knoten - 1) * kFreiheiten + 2 * d + k % 2;
}

void Baue(const std::vector<double>& r, const std::vector<Rotortraegheit>& ej,
          const std::vector<double>& mu, Bandmatrix& K, Bandmatrix& M) {
    const int elemente = static_cast<int>(r.size()) - 1;
    for (int e = 0; e < elemente; ++e) {
        const auto i = static_cast<std::size_t>(e);
        const double L = r[i + 1] - r[i];
        const Matrix4 k = Steifigkeit(L);
        const Matrix4 m = Masse(L);
        // Strain energy 1/2 integral of kappa^T D kappa with kappa = (w_u'', w_v'') and D the
        // element's mean E J tensor; kinetic energy 1/2 mu (w_u^2 + w_v^2).
        const double d[2][2] = {
            {(ej[i].m_Iuu + ej[i + 1].m_Iuu) / 2, (ej[i].m_Iuv + ej[i + 1].m_Iuv) / 2},
            {(ej[i].m_Iuv + ej[i + 1].m_Iuv) / 2, (ej[i].m_Ivv + ej[i + 1].m_Ivv) / 2}};
        const double mittel = (mu[i] + mu[i + 1]) / 2;
        for (int a = 0; a < 2; ++a) {
            for (int b = 0; b < 2; ++b) {
                for (int p = 0; p < 4; ++p) {
                    for (int q = 0; q < 4; ++q) {
                        const int gi = Freiheit(e, p, a);
                        const int gj = Freiheit(e, q, b);
                        const auto pi = static_cast<std::size_t>(p);
                        const auto qi = static_cast<std::size_t>(q);
                        K.Addiere(gi, gj, d[a][b] * k[pi][qi]);
                        if (a == b) {
                            M.Addiere(gi, gj, mittel * m[pi][qi]);
                        }
                    }
                }
            }
        }
    }
}

bool Brauchbar(const std::vector<double>& r, const std::vector<Rotortraegheit>& ej,
               const std::vector<double>& mu) {
    if (r.size() < 2 || ej.size() != r.size() || mu.size() != r.size()) {
        return false;
    }
    for (std::size_t i = 0; i < r.size(); ++i) {
        const Rotortraegheit& t = ej[i];
        const bool definit = t.m_Iuu > 0 && t.m_Ivv > 0 && t.m_Iuu * t.m_Ivv > t.m_Iuv * t.m_Iuv;
        if (!definit || !std::isfinite(t.m_Iuu * t.m_Ivv) || !(mu[i] > 0) ||
            !std::isfinite(mu[i]) || !std::isfinite(r[i]) || (i > 0 && !(r[i] > r[i - 1]))) {
            return false;
        }
    }
    return true;
}

} // namespace

Eigenfrequenzen BerechneEigenfrequenzen(const std::vector<double>& r,
                                        const std::vector<Rotortraegheit>& ej,
                                        const std::vector<double>& massenbelag) {
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    Eigenfrequenzen f{kNan, kNan};
    if (!Brauchbar(r, ej, massenbelag)) {
        return f;
    }
    const int n = (static_cast<int>(r.size()) - 1) * kFreiheiten;
    Bandmatrix K(n);
    Bandmatrix M(n);
    Baue(r, ej, massenbelag, K, M);
    // Solved as M z = (1 / omega^2) K z for the largest values: the lowest frequencies then
    // come to full relative accuracy, where K z = omega^2 M z would give them only to the
    // rounding of the largest omega^2 of the short, stiff tip elements (about eps times
    // omega_max^2 / omega_1^2, a few digits lost).
    const int band = kBand;
    const int ld = kBand + 1;
    const int iu = n;
    const int il = std::max(1, n - kEigenformen + 1);
    const double vl = 0;
    const double vu = 0;
    // Twice the underflow threshold: LAPACK's most accurate bisection.
    const double abstol = 2 * std::numeric_limits<double>::min();
    int m = 0;
    int info = 0;
    const auto nz = static_cast<std::size_t>(n);
    std::vector<double> w(nz);
    std::vector<double> z(nz * static_cast<std::size_t>(iu - il + 1));
    std::vector<double> q(nz * nz);
    std::vector<double> work(7 * nz);
    std::vector<int> iwork(5 * nz);
    std::vector<int> ifail(nz);
    dsbgvx_("V", "I", "U", &n, &band, &band, M.Daten(), &ld, K.Daten(), &ld, q.data(), &n, &vl,
            &vu, &il, &iu, &abstol, &m, w.data(), z.data(), &n, work.data(), iwork.data(),
            ifail.data(), &info, 1, 1, 1);
    if (info != 0) {
        return f;
    }
    // The values ascend, so the lowest frequency comes last; each mode is flapwise or edgewise
    // by the larger sum of squares of its nodes' displacements.
    for (int j = m - 1; j >= 0; --j) {
        const double* v = z.data() + static_cast<std::size_t>(j) * nz;
        double schwenk = 0;
        double schlag = 0;
        for (int knoten = 0; knoten < n / kFreiheiten; ++knoten) {
            const auto k = static_cast<std::size_t>(knoten * kFreiheiten);
            schwenk += v[k] * v[k];
            schlag += v[k + 2] * v[k + 2];
        }
        const double kehrwert = w[static_cast<std::size_t>(j)];
        if (!(kehrwert > 0)) {
            continue;
        }
        const double hz = 1 / std::sqrt(kehrwert) / (2 * std::numbers::pi);
        double& ziel = schlag >= schwenk ? f.m_Schlag : f.m_Schwenk;
        if (std::isnan(ziel)) {
            ziel = hz;
        }
    }
    return f;
}
