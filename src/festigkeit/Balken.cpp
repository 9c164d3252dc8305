#include "festigkeit/Balken.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <utility>

// LAPACK (reference implementation, Fortran calling convention with the lengths of the
// character arguments at the end): selected eigenvalues and eigenvectors of the banded
// generalized symmetric-definite problem A z = lambda B z.
extern "C" void dsbgvx_(const char* jobz, const char* range, const char* uplo, const int* n,
                        const int* ka, const int* kb, double* ab, const int* ldab, double* bb,
                        const int* ldbb, double* q, const int* ldq, const double* vl,
                        const double* vu, const int* il, const int* iu, const double* abstol,
                        int* m, double* w, double* z, const int* ldz, double* work, int* iwork,
                        int* ifail, int* info, std::size_t, std::size_t, std::size_t);
// LU factorization of a general band matrix and the solution with it.
extern "C" void dgbtrf_(const int* m, const int* n, const int* kl, const int* ku, double* ab,
                        const int* ldab, int* ipiv, int* info);
extern "C" void dgbtrs_(const char* trans, const int* n, const int* kl, const int* ku,
                        const int* nrhs, const double* ab, const int* ldab, const int* ipiv,
                        double* b, const int* ldb, int* info, std::size_t);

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
    explicit Bandmatrix(int n) : m_N(n), m_Werte(static_cast<std::size_t>(n) * (kBand + 1), 0.0) {}
    void Addiere(int i, int j, double wert) {
        if (i < 0 || j < 0 || i > j) {
            return; // the clamped freedoms, and the lower triangle, which mirrors the upper
        }
        m_Werte[Stelle(i, j)] += wert;
    }
    // A(i, j) for any i, j; 0 outside the band.
    double Wert(int i, int j) const {
        if (i > j) {
            std::swap(i, j);
        }
        return j - i > kBand ? 0 : m_Werte[Stelle(i, j)];
    }
    int N() const { return m_N; }
    double* Daten() { return m_Werte.data(); }

private:
    static std::size_t Stelle(int i, int j) {
        return static_cast<std::size_t>(kBand + i - j) + static_cast<std::size_t>(j) * (kBand + 1);
    }
    int m_N;
    std::vector<double> m_Werte;
};

std::vector<double> Mal(const Bandmatrix& a, const std::vector<double>& x) {
    std::vector<double> y(x.size(), 0.0);
    for (int i = 0; i < a.N(); ++i) {
        double summe = 0;
        for (int j = std::max(0, i - kBand); j <= std::min(a.N() - 1, i + kBand); ++j) {
            summe += a.Wert(i, j) * x[static_cast<std::size_t>(j)];
        }
        y[static_cast<std::size_t>(i)] = summe;
    }
    return y;
}

// The mode of eigenvalue lambda (omega^2) by inverse iteration: (K - sigma M) x_new = M x with
// sigma just below lambda, so that this mode grows by many orders of magnitude per step over
// every other. Empty when the shifted matrix cannot be factored.
std::vector<double> Eigenform(const Bandmatrix& K, const Bandmatrix& M, double lambda) {
    const int n = K.N();
    const int kl = kBand;
    const int ld = 3 * kBand + 1;
    const auto nz = static_cast<std::size_t>(n);
    std::vector<double> ab(nz * static_cast<std::size_t>(ld), 0.0);
    std::vector<int> ipiv(nz);
    int info = 0;
    for (const double abstand : {1e-10, 1e-7}) {
        const double sigma = lambda * (1 - abstand);
        std::fill(ab.begin(), ab.end(), 0.0);
        for (int j = 0; j < n; ++j) {
            for (int i = std::max(0, j - kBand); i <= std::min(n - 1, j + kBand); ++i) {
                // A(i, j) at row kl + ku + i - j of column j (LAPACK's general band layout).
                ab[static_cast<std::size_t>(2 * kBand + i - j) +
                   static_cast<std::size_t>(j) * static_cast<std::size_t>(ld)] =
                    K.Wert(i, j) - sigma * M.Wert(i, j);
            }
        }
        dgbtrf_(&n, &n, &kl, &kl, ab.data(), &ld, ipiv.data(), &info);
        if (info == 0) {
            break;
        }
    }
    if (info != 0) {
        return {};
    }
    std::vector<double> x(nz, 1.0);
    const int eins = 1;
    for (int schritt = 0; schritt < 3; ++schritt) {
        x = Mal(M, x);
        dgbtrs_("N", &n, &kl, &kl, &eins, ab.data(), &ld, ipiv.data(), x.data(), &n, &info, 1);
        double groesste = 0;
        for (const double v : x) {
            groesste = std::max(groesste, std::fabs(v));
        }
        if (info != 0 || !(groesste > 0) || !std::isfinite(groesste)) {
            return {};
        }
        for (double& v : x) {
            v /= groesste;
        }
    }
    return x;
}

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
    // LAPACK overwrites the matrices it is given.
    Bandmatrix a = M;
    Bandmatrix b = K;
    // Solved as M z = (1 / omega^2) K z for the largest values: the lowest frequencies then
    // come to full relative accuracy, where K z = omega^2 M z would give them only to the
    // rounding of the largest omega^2 of the short, stiff tip elements (about eps times
    // omega_max^2 / omega_1^2, a few digits lost). Only the values: LAPACK's eigenvectors of a
    // band problem cost O(n^3); the few modes wanted come from inverse iteration.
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
    const int eins = 1;
    const auto nz = static_cast<std::size_t>(n);
    std::vector<double> w(nz);
    double unbenutzt = 0; // Q and Z are not referenced without eigenvectors
    std::vector<double> work(7 * nz);
    std::vector<int> iwork(5 * nz);
    std::vector<int> ifail(nz);
    dsbgvx_("N", "I", "U", &n, &band, &band, a.Daten(), &ld, b.Daten(), &ld, &unbenutzt, &eins, &vl,
            &vu, &il, &iu, &abstol, &m, w.data(), &unbenutzt, &eins, work.data(), iwork.data(),
            ifail.data(), &info, 1, 1, 1);
    if (info != 0) {
        return f;
    }
    // The values ascend, so the lowest frequency comes last; each mode is flapwise or edgewise
    // by the larger sum of squares of its nodes' displacements.
    for (int j = m - 1; j >= 0 && (std::isnan(f.m_Schlag) || std::isnan(f.m_Schwenk)); --j) {
        const double kehrwert = w[static_cast<std::size_t>(j)];
        if (!(kehrwert > 0)) {
            continue;
        }
        const std::vector<double> v = Eigenform(K, M, 1 / kehrwert);
        if (v.empty()) {
            continue;
        }
        double schwenk = 0;
        double schlag = 0;
        for (std::size_t k = 0; k + 2 < v.size(); k += kFreiheiten) {
            schwenk += v[k] * v[k];
            schlag += v[k + 2] * v[k + 2];
        }
        const double hz = 1 / std::sqrt(kehrwert) / (2 * std::numbers::pi);
        double& ziel = schlag >= schwenk ? f.m_Schlag : f.m_Schwenk;
        if (std::isnan(ziel)) {
            ziel = hz;
        }
    }
    return f;
}
