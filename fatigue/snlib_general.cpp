// fatigue/snlib_general.cpp: the 139 rows of the general S-N curve library:
// one HLX X-curve and the curves of NS 3472, API (X and XP curves, 20th
// edition, 22nd edition of 2014), NORSOK, HSE, DOE, ABS and ISO 19902.
//
// Stress ranges in N/m^2; published intercepts log a for MPa become
// logA = log a + 6 m. Where a row rests on an assumption, a lettered note
// above it says which. Columns: name, text, library, M0, S0, logN0, M1, S1,
// logN1, M2, ThickRef, ThickCut, Exponent, SLK.
#include "fatigue/snlib_general.h"

#include <array>

namespace wr {
namespace {

constexpr std::string_view kHlxOld = "LIBRARY-HLXOLD_NONE";
constexpr std::string_view kNs = "LIBRARY-NS_NONE";
constexpr std::string_view kApi = "LIBRARY-API_NONE";
constexpr std::string_view kApi20th = "LIBRARY-API20th_THCK";
constexpr std::string_view kApi22nd = "LIBRARY-API22nd-2014_THCK";
constexpr std::string_view kNorsokNone = "LIBRARY-NORSOK_NONE";
constexpr std::string_view kNorsokThck = "LIBRARY-NORSOK_THCK";
constexpr std::string_view kHse = "LIBRARY-HSE_THCK";
constexpr std::string_view kDoe = "LIBRARY-DOE_THCK";
constexpr std::string_view kAbs = "LIBRARY-ABS_THCK";
constexpr std::string_view kIso19902 = "LIBRARY-ISO19902_THCK";

// clang-format off
constexpr std::array<SnGeneralRow, 139> kRows{{
    // LIBRARY-HLXOLD_NONE
    {"HLX-X", "Halvexa Shipassure X-curve                   (Units: N/m^2)", kHlxOld, 4.1f, 3.4e7f, 8.30103f, 0, 0, 0, 0, 0, 0, 0, 0.4f},

    // LIBRARY-NS_NONE
    {"NS-B-SEA", "NS 3472 B-curve sea cathodic                 (Units: N/m^2)", kNs, 4, 4.7437e7f, 8.30103f, 0, 0, 0, 0, 0, 0, 0, 0.1821f},
    {"NS-C-SEA", "NS 3472 C-curve sea cathodic                 (Units: N/m^2)", kNs, 3.5f, 3.3221e7f, 8.30103f, 0, 0, 0, 0, 0, 0, 0, 0.2041f},
    {"NS-D-SEA", "NS 3472 D-curve sea cathodic                 (Units: N/m^2)", kNs, 3, 1.9659e7f, 8.30103f, 0, 0, 0, 0, 0, 0, 0, 0.2095f},
    {"NS-E-SEA", "NS 3472 E-curve sea cathodic                 (Units: N/m^2)", kNs, 3, 1.7299e7f, 8.30103f, 0, 0, 0, 0, 0, 0, 0, 0.2509f},
    {"NS-F-SEA", "NS 3472 F-curve sea cathodic                 (Units: N/m^2)", kNs, 3, 1.4671e7f, 8.30103f, 0, 0, 0, 0, 0, 0, 0, 0.2183f},
    {"NS-F2-SE", "NS 3472 F2-curve sea cathodic                (Units: N/m^2)", kNs, 3, 1.2914e7f, 8.30103f, 0, 0, 0, 0, 0, 0, 0, 0.2279f},
    {"NS-G-SEA", "NS 3472 G-curve sea cathodic                 (Units: N/m^2)", kNs, 3, 1.0739e7f, 8.30103f, 0, 0, 0, 0, 0, 0, 0, 0.1793f},
    {"NS-T-SEA", "NS 3472 T-curve sea cathodic                 (Units: N/m^2)", kNs, 3, 1.9391e7f, 8.30103f, 0, 0, 0, 0, 0, 0, 0, 0.2484f},
    {"NS-W-SEA", "NS 3472 W-curve sea cathodic                 (Units: N/m^2)", kNs, 3, 9.233e6f, 8.30103f, 0, 0, 0, 0, 0, 0, 0, 0.1846f},

    // LIBRARY-API_NONE
    {"API-X", "API X-curve                                  (Units: N/m^2)", kApi, 4.38f, 3.5e7f, 8.30103f, 0, 0, 0, 0, 0, 0, 0, 0.2838f},
    {"API-XP", "API XP-curve                                 (Units: N/m^2)", kApi, 3.74f, 2.3e7f, 8.30103f, 0, 0, 0, 0, 0, 0, 0, 0},

    // LIBRARY-API20th_THCK
    {"API-X-A", "API X-curve in air                           (Units: N/m^2)", kApi20th, 4.38f, 6.935965e7f, 7, 0, 0, 0, 0, 0.016f, 0.016f, 0.25f, 0.2838f},
    {"API-X-CP", "API X-curve sea cathodic proctection     (Units: N/m^2)", kApi20th, 4.38f, 3.5e7f, 8.30103f, 0, 0, 0, 0, 0.016f, 0.016f, 0.25f, 0.2838f},
    {"API-X-FC", "API X-curve sea free corrosion               (Units: N/m^2)", kApi20th, 4.38f, 3.5e7f, 8.30103f, 4.38f, 1e6f, 15.06405f, 4.38f, 0.016f, 0.016f, 0.25f, 0.2838f},
    {"API-XP-A", "API XP-curve in air                          (Units: N/m^2)", kApi20th, 3.74f, 4.257037e7f, 7.30103f, 0, 0, 0, 0, 0.016f, 0.016f, 0.25f, 0},
    {"API-XP-CP", "API XP-curve sea cathodic protection         (Units: N/m^2)", kApi20th, 3.74f, 2.3e7f, 8.30103f, 0, 0, 0, 0, 0.016f, 0.016f, 0.25f, 0},
    {"API-XP-FC", "API XP-curve free corrosion                (Units: N/m^2)", kApi20th, 3.74f, 2.3e7f, 8.30103f, 3.74f, 1e6f, 13.39389f, 3.74f, 0.016f, 0.016f, 0.25f, 0},

    // LIBRARY-API22nd-2014_THCK
    {"API-WJ-A", " Weld Joint Curve in air    (Units: N/m^2)", kApi22nd, 3, 6.683436e7f, 7.004999f, 5, 1e6f, 16.13f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"API-WJ-CP", " Weld Joint Curve cathodic protection    (Units: N/m^2)", kApi22nd, 3, 9.451808e7f, 6.252424f, 5, 1e6f, 16.13f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"API-WJ-FC", " Weld Joint Curve free corrosion    (Units: N/m^2)", kApi22nd, 3, 4.651854e7f, 7, 3, 1e6f, 12.00288f, 3, 0.016f, 0.016f, 0.25f, 0},
    {"API-WPROFILE-A", " Weld Joint curve Profile improvement in air (Units: N/m^2)", kApi22nd, 3, 6.683436e7f, 7.004999f, 5, 1e6f, 16.13f, 5, 0.016f, 0.016f, 0.2f, 0},
    {"API-WPROFILE-CP", "Weld Joint curve Profile improvement cathodic protection (Units: N/m^2)", kApi22nd, 3, 9.451808e7f, 6.252424f, 5, 1e6f, 16.13f, 5, 0.016f, 0.016f, 0.2f, 0},
    {"API-WPROFILE-FC", "Weld Joint curve Profile improvement free corrosion (Units: N/m^2)", kApi22nd, 3, 4.651854e7f, 7, 3, 1e6f, 12.00288f, 3, 0.016f, 0.016f, 0.2f, 0},
    // a: weld toe grinding: a factor of 2 on life assumed on both segments (free corrosion keeps
    // its one slope); no published figure found.
    {"API-WTGRIND-A", "API Weld Toe Burr Grind  in air. (Units: N/m^2)", kApi22nd, 3, 6.683439e7f, 7.30603f, 5, 1e6f, 16.43103f, 5, 0.016f, 0.016f, 0.15f, 0},
    {"API-WTGRIND-CP", "API Weld Toe Burr Grind  cathodic protection. (Units: N/m^2)", kApi22nd, 3, 9.45181e7f, 6.553455f, 5, 1e6f, 16.43103f, 5, 0.016f, 0.016f, 0.15f, 0},
    {"API-WTGRIND-FC", "API Weld Toe Burr Grind  Free corrosion. (Units: N/m^2)", kApi22nd, 3, 5.860977e7f, 7, 3, 1e6f, 12.30391f, 3, 0.016f, 0.016f, 0.15f, 0},
    // b: hammer peening: the factor of 4 on life of ISO-TJHP-FC assumed for this curve too, on
    // both segments.
    {"API-WHPEENING-A", "API Weld Hammer Peening   in air   (Units: N/m^2)", kApi22nd, 3, 6.683439e7f, 7.60706f, 5, 1e6f, 16.73206f, 5, 0.016f, 0.016f, 0.15f, 0},
    {"API-WHPEENING-CP", "API Weld Hammer Peening   cathodic protection   (Units: N/m^2)", kApi22nd, 3, 9.45181e7f, 6.854485f, 5, 1e6f, 16.73206f, 5, 0.016f, 0.016f, 0.15f, 0},
    {"API-WHPEENING-FC", "API Weld Hammer Peening   free corrosion   (Units: N/m^2)", kApi22nd, 3, 7.384368e7f, 7, 3, 1e6f, 12.60494f, 3, 0.016f, 0.016f, 0.15f, 0},
    {"API-CJ-A", "API Cast Joint curve in air  (Units: N/m^2)", kApi22nd, 4, 1.096476e8f, 7.010002f, 5, 1e6f, 17.21f, 5, 0.038f, 0.038f, 0.15f, 0},
    // c: cast joint in sea water: no published curve found; assumed the in-air curve with a factor
    // of 2 on life above the knee for cathodic protection (the API row keeps its m 5 branch, the
    // ISO rows one slope) and a factor of 3 with one slope for free corrosion.
    {"API-CJ-CP", "API Cast Joint curve cathodic protection  (Units: N/m^2)", kApi22nd, 4, 2.192956e8f, 5.50485f, 5, 1e6f, 17.21f, 5, 0.038f, 0.038f, 0.15f, 0},
    {"API-CJ-FC", "API Cast Joint curve free corrosion  (Units: N/m^2)", kApi22nd, 4, 8.379537e7f, 7, 4, 1e6f, 14.69288f, 4, 0.038f, 0.038f, 0.15f, 0},

    // LIBRARY-NORSOK_NONE
    {"NO-B1-S", "NORSOK curve B1 sea cathodic                 (Units: N/m^2)", kNorsokNone, 3, 1.483e8f, 6, 5, 5.904e7f, 8, 5, 0, 0, 0, 0},
    {"NO-B2-S", "NORSOK curve B2 sea cathodic                 (Units: N/m^2)", kNorsokNone, 3, 1.298e8f, 6, 5, 5.167e7f, 8, 5, 0, 0, 0, 0},

    // LIBRARY-NORSOK_THCK
    {"NO-C-S", "NORSOK curve C sea cathodic                  (Units: N/m^2)", kNorsokThck, 3, 1.159e8f, 6, 5, 4.614e7f, 8, 5, 0.025f, 0.025f, 0.15f, 0},
    {"NO-C1-S", "NORSOK curve C1 sea cathodic                 (Units: N/m^2)", kNorsokThck, 3, 1.038e8f, 6, 5, 4.132e7f, 8, 5, 0.025f, 0.025f, 0.15f, 0},
    {"NO-C2-S", "NORSOK curve C2 sea cathodic                 (Units: N/m^2)", kNorsokThck, 3, 9.268e7f, 6, 5, 3.69e7f, 8, 5, 0.025f, 0.025f, 0.15f, 0},
    {"NO-D-S", "NORSOK curve D sea cathodic                  (Units: N/m^2)", kNorsokThck, 3, 8.341e7f, 6, 5, 3.321e7f, 8, 5, 0.025f, 0.025f, 0.2f, 0},
    {"NO-E-S", "NORSOK curve E sea cathodic                  (Units: N/m^2)", kNorsokThck, 3, 7.413e7f, 6, 5, 2.951e7f, 8, 5, 0.025f, 0.025f, 0.2f, 0},
    {"NO-F-S", "NORSOK curve F sea cathodic                  (Units: N/m^2)", kNorsokThck, 3, 6.58e7f, 6, 5, 2.62e7f, 8, 5, 0.025f, 0.0249f, 0.25f, 0},
    {"NO-F1-S", "NORSOK curve F1 sea cathodic                 (Units: N/m^2)", kNorsokThck, 3, 5.84e7f, 6, 5, 2.325e7f, 8, 5, 0.025f, 0.0249f, 0.25f, 0},
    {"NO-F3-S", "NORSOK curve F3 sea cathodic                 (Units: N/m^2)", kNorsokThck, 3, 5.19e7f, 6, 5, 2.066e7f, 8, 5, 0.025f, 0.0249f, 0.25f, 0},
    {"NO-G-S", "NORSOK curve G sea cathodic                  (Units: N/m^2)", kNorsokThck, 3, 4.634e7f, 6, 5, 1.845e7f, 8, 5, 0.025f, 0.0249f, 0.25f, 0},
    {"NO-W1-S", "NORSOK curve W1 sea cathodic                 (Units: N/m^2)", kNorsokThck, 3, 4.171e7f, 6, 5, 1.661e7f, 8, 5, 0.025f, 0.0249f, 0.25f, 0},
    {"NO-W2-S", "NORSOK curve W2 sea cathodic                 (Units: N/m^2)", kNorsokThck, 3, 3.707e7f, 6, 5, 1.476e7f, 8, 5, 0.025f, 0.0249f, 0.25f, 0},
    {"NO-W3-S", "NORSOK curve W3 sea cathodic                 (Units: N/m^2)", kNorsokThck, 3, 3.337e7f, 6, 5, 1.328e7f, 8, 5, 0.025f, 0.0249f, 0.25f, 0},
    {"NO-T-S", "NORSOK curve T sea cathodic                  (Units: N/m^2)", kNorsokThck, 3, 8.341e7f, 6, 5, 2.095e7f, 9, 5, 0.032f, 0.032f, 0.25f, 0},

    // LIBRARY-HSE_THCK
    {"HSE-T-IA", "HSE curve T in Air                           (Units: N/m^2)", kHse, 3, 6.7e7f, 7, 5, 4.221e7f, 8, 5, 0.016f, 0.016f, 0.3f, 0},
    {"HSE-T-FC", "HSE curve T sea FC                           (Units: N/m^2)", kHse, 3, 2.154e7f, 8, 3, 0, 0, 0, 0.016f, 0.016f, 0.3f, 0},
    {"HSE-T-CP", "HSE curve T sea CP                           (Units: N/m^2)", kHse, 3, 9.5e7f, 6.242f, 5, 4.221e7f, 8, 5, 0.016f, 0.016f, 0.3f, 0},
    {"HSE-P-CP", "HSE curve P(D) sea CP                        (Units: N/m^2)", kHse, 3, 8.4e7f, 6.011f, 5, 3.368e7f, 8, 5, 0.016f, 0.016f, 0.3f, 0},
    {"HSE-E-CP", "HSE curve E (1.14P) sea CP                   (Units: N/m^2)", kHse, 3, 7.368e7f, 6.011f, 5, 2.954e7f, 8, 5, 0.016f, 0.016f, 0.3f, 0},
    {"HSE-F-CP", "HSE curve F (1.34P) sea CP                   (Units: N/m^2)", kHse, 3, 6.269e7f, 6.011f, 5, 2.513e7f, 8, 5, 0.016f, 0.016f, 0.3f, 0},
    {"HSE-F2CP", "HSE curve F2 (1.52P) sea CP                  (Units: N/m^2)", kHse, 3, 5.526e7f, 6.011f, 5, 2.216e7f, 8, 5, 0.016f, 0.016f, 0.3f, 0},
    {"HSE-G-CP", "HSE curve G (1.83P) sea CP                   (Units: N/m^2)", kHse, 3, 4.59e7f, 6.011f, 5, 1.84e7f, 8, 5, 0.016f, 0.016f, 0.3f, 0},
    // e: class W with the factor 2.54 that the text states; the published HSE factor for W is 2.13
    // (then S0 3.944e7 for CP, 8.066e6 for FC, 2.506e7 in air; S1 1.581e7).
    {"HSE-W-CP", "HSE curve W (2.54P) sea CP                   (Units: N/m^2)", kHse, 3, 3.307e7f, 6.011f, 5, 1.326e7f, 8, 5, 0.016f, 0.016f, 0.3f, 0},
    {"HSE-C-CP", "HSE curve C (0.76P) sea CP                   (Units: N/m^2)", kHse, 3, 1.105e8f, 6.011f, 5, 4.432e7f, 8, 5, 0.016f, 0.016f, 0.3f, 0},
    {"HSE-P-FC", "HSE curve P(D) sea FC                        (Units: N/m^2)", kHse, 3, 1.718e7f, 8, 3, 0, 0, 0, 0.016f, 0.016f, 0.3f, 0},
    {"HSE-E-FC", "HSE curve E (1.14P) sea FC                   (Units: N/m^2)", kHse, 3, 1.507e7f, 8, 3, 0, 0, 0, 0.016f, 0.016f, 0.3f, 0},
    {"HSE-F-FC", "HSE curve F (1.34P) sea FC                   (Units: N/m^2)", kHse, 3, 1.282e7f, 8, 3, 0, 0, 0, 0.016f, 0.016f, 0.3f, 0},
    {"HSE-F2FC", "HSE curve F2 (1.52P) sea FC                  (Units: N/m^2)", kHse, 3, 1.13e7f, 8, 3, 0, 0, 0, 0.016f, 0.016f, 0.3f, 0},
    {"HSE-G-FC", "HSE curve G (1.83P) sea FC                   (Units: N/m^2)", kHse, 3, 9.388e6f, 8, 3, 0, 0, 0, 0.016f, 0.016f, 0.3f, 0},
    // e: class W with the factor 2.54 that the text states; the published HSE factor for W is 2.13
    // (then S0 3.944e7 for CP, 8.066e6 for FC, 2.506e7 in air; S1 1.581e7).
    {"HSE-W-FC", "HSE curve W (2.54P) sea FC                   (Units: N/m^2)", kHse, 3, 6.764e6f, 8, 3, 0, 0, 0, 0.016f, 0.016f, 0.3f, 0},
    {"HSE-C-FC", "HSE curve C (0.76P) sea FC                   (Units: N/m^2)", kHse, 3, 2.261e7f, 8, 3, 0, 0, 0, 0.016f, 0.016f, 0.3f, 0},
    {"HSE-P-IA", "HSE curve P(D) in Air                        (Units: N/m^2)", kHse, 3, 5.337e7f, 7, 5, 3.368e7f, 8, 5, 0.016f, 0.016f, 0.3f, 0},
    {"HSE-E-IA", "HSE curve E (1.14P) in Air                   (Units: N/m^2)", kHse, 3, 4.682e7f, 7, 5, 2.954e7f, 8, 5, 0.016f, 0.016f, 0.3f, 0},
    {"HSE-F-IA", "HSE curve F (1.34P) in Air                   (Units: N/m^2)", kHse, 3, 3.983e7f, 7, 5, 2.513e7f, 8, 5, 0.016f, 0.016f, 0.3f, 0},
    {"HSE-F2IA", "HSE curve F2 (1.52P) in Air                  (Units: N/m^2)", kHse, 3, 3.511e7f, 7, 5, 2.216e7f, 8, 5, 0.016f, 0.016f, 0.3f, 0},
    {"HSE-G-IA", "HSE curve G (1.83P) in Air                   (Units: N/m^2)", kHse, 3, 2.916e7f, 7, 5, 1.84e7f, 8, 5, 0.016f, 0.016f, 0.3f, 0},
    // e: class W with the factor 2.54 that the text states; the published HSE factor for W is 2.13
    // (then S0 3.944e7 for CP, 8.066e6 for FC, 2.506e7 in air; S1 1.581e7).
    {"HSE-W-IA", "HSE curve W (2.54P) in Air                   (Units: N/m^2)", kHse, 3, 2.101e7f, 7, 5, 1.326e7f, 8, 5, 0.016f, 0.016f, 0.3f, 0},
    {"HSE-C-IA", "HSE curve C (0.76P) in Air                   (Units: N/m^2)", kHse, 3, 7.022e7f, 7, 5, 4.432e7f, 8, 5, 0.016f, 0.016f, 0.3f, 0},

    // LIBRARY-DOE_THCK
    {"DOE-E", "DOE curve E in Air                           (Units: N/m^2)", kDoe, 3, 4.696e7f, 7, 5, 2.963e7f, 8, 5, 0.022f, 0.022f, 0.25f, 0},
    {"DOE-F", "DOE curve F in Air                           (Units: N/m^2)", kDoe, 3, 3.982e7f, 7, 5, 2.513e7f, 8, 5, 0.022f, 0.022f, 0.25f, 0},
    {"DOE-F2", "DOE curve F2 in Air                          (Units: N/m^2)", kDoe, 3, 3.505e7f, 7, 5, 2.212e7f, 8, 5, 0.022f, 0.022f, 0.25f, 0},
    {"DOE-T", "DOE curve T in Air                           (Units: N/m^2)", kDoe, 3, 5.263e7f, 7, 5, 3.321e7f, 8, 5, 0.032f, 0.032f, 0.25f, 0},

    // LIBRARY-ABS_THCK
    {"ABS-T-A", "ABS curve T in Air                           (Units: N/m^2)", kAbs, 3, 5.27e7f, 7, 5, 3.323e7f, 8, 5, 0.032f, 0.022f, 0.25f, 0},
    {"ABS-T-FC", "ABS curve T sea FC                           (Units: N/m^2)", kAbs, 3, 1.695e7f, 8, 3, 0, 0, 0, 0.032f, 0.022f, 0.25f, 0},
    // d: factor 2.5 for the T curve with cathodic protection assumed, as for the other ABS curves;
    // with a factor of 2: S0 7.448e7, logN0 6.247, logA0 29.86312.
    {"ABS-T-CP", "ABS curve T sea CP                           (Units: N/m^2)", kAbs, 3, 8.328e7f, 6.005f, 5, 3.323e7f, 8, 5, 0.032f, 0.022f, 0.25f, 0},
    {"ABS-B-A", "ABS curve B in Air                           (Units: N/m^2)", kAbs, 4, 1.002e8f, 7, 6, 6.835e7f, 8, 6, 0.022f, 0.0219f, 0.25f, 0},
    // h: in-air constants of the class curve rounded to three figures, as the guide's table gives
    // them.
    {"ABS-C-A", "ABS curve C in Air                           (Units: N/m^2)", kAbs, 3.5f, 7.82e7f, 7, 5.5f, 5.146e7f, 8, 5.5f, 0.022f, 0.0219f, 0.25f, 0},
    {"ABS-D-A", "ABS curve D in Air                           (Units: N/m^2)", kAbs, 3, 5.34e7f, 7, 5, 3.367e7f, 8, 5, 0.022f, 0.0219f, 0.25f, 0},
    {"ABS-E-A", "ABS curve E in Air                           (Units: N/m^2)", kAbs, 3, 4.7e7f, 7, 5, 2.967e7f, 8, 5, 0.022f, 0.0219f, 0.25f, 0},
    {"ABS-F-A", "ABS curve F in Air                           (Units: N/m^2)", kAbs, 3, 3.98e7f, 7, 5, 2.51e7f, 8, 5, 0.022f, 0.0219f, 0.25f, 0},
    {"ABS-F2A", "ABS curve F2 in Air                          (Units: N/m^2)", kAbs, 3, 3.5e7f, 7, 5, 2.211e7f, 8, 5, 0.022f, 0.0219f, 0.25f, 0},
    {"ABS-G-A", "ABS curve G in Air                           (Units: N/m^2)", kAbs, 3, 2.92e7f, 7, 5, 1.845e7f, 8, 5, 0.022f, 0.0219f, 0.25f, 0},
    {"ABS-W-A", "ABS curve W in Air                           (Units: N/m^2)", kAbs, 3, 2.52e7f, 7, 5, 1.591e7f, 8, 5, 0.022f, 0.0219f, 0.25f, 0},
    // g: logN0 is the exact knee of the A/2.5 line and the in-air m+2 line; ABS-C-CP itself lies
    // 0.003 above its knee.
    {"ABS-B-CP", "ABS curve B, sea Cathodic Protection         (Units: N/m^2)", kAbs, 4, 1.589e8f, 5.802f, 6, 6.835e7f, 8, 6, 0.022f, 0.0219f, 0.25f, 0},
    {"ABS-C-CP", "ABS curve C, sea Cathodic Protection         (Units: N/m^2)", kAbs, 3.5f, 1.237e8f, 5.908f, 5.5f, 5.146e7f, 8, 5.5f, 0.022f, 0.0219f, 0.25f, 0},
    // g: logN0 is the exact knee of the A/2.5 line and the in-air m+2 line; ABS-C-CP itself lies
    // 0.003 above its knee.
    {"ABS-D-CP", "ABS curve D, sea Cathodic Protection         (Units: N/m^2)", kAbs, 3, 8.439e7f, 6.005f, 5, 3.367e7f, 8, 5, 0.022f, 0.0219f, 0.25f, 0},
    {"ABS-E-CP", "ABS curve E, sea Cathodic Protection         (Units: N/m^2)", kAbs, 3, 7.436e7f, 6.005f, 5, 2.967e7f, 8, 5, 0.022f, 0.0219f, 0.25f, 0},
    {"ABS-F-CP", "ABS curve F, sea Cathodic Protection         (Units: N/m^2)", kAbs, 3, 6.29e7f, 6.005f, 5, 2.51e7f, 8, 5, 0.022f, 0.0219f, 0.25f, 0},
    {"ABS-F2CP", "ABS curve F2, sea Cathodic Protection        (Units: N/m^2)", kAbs, 3, 5.541e7f, 6.005f, 5, 2.211e7f, 8, 5, 0.022f, 0.0219f, 0.25f, 0},
    {"ABS-G-CP", "ABS curve G, sea Cathodic Protection         (Units: N/m^2)", kAbs, 3, 4.626e7f, 6.004f, 5, 1.845e7f, 8, 5, 0.022f, 0.0219f, 0.25f, 0},
    {"ABS-W-CP", "ABS curve W, sea Cathodic Protection         (Units: N/m^2)", kAbs, 3, 3.992e7f, 6.003f, 5, 1.591e7f, 8, 5, 0.022f, 0.0219f, 0.25f, 0},
    {"ABS-B-FC", "ABS curve B, sea Free Corrosion              (Units: N/m^2)", kAbs, 4, 4.285e7f, 8, 4, 0, 0, 0, 0.022f, 0.0219f, 0.25f, 0},
    {"ABS-C-FC", "ABS curve C, sea Free Corrosion              (Units: N/m^2)", kAbs, 3.5f, 2.959e7f, 8, 3.5f, 0, 0, 0, 0.022f, 0.0219f, 0.25f, 0},
    {"ABS-D-FC", "ABS curve D, sea Free Corrosion              (Units: N/m^2)", kAbs, 3, 1.718e7f, 8, 3, 0, 0, 0, 0.022f, 0.0219f, 0.25f, 0},
    {"ABS-E-FC", "ABS curve E, sea Free Corrosion              (Units: N/m^2)", kAbs, 3, 1.514e7f, 8, 3, 0, 0, 0, 0.022f, 0.0219f, 0.25f, 0},
    {"ABS-F-FC", "ABS curve F, sea Free Corrosion              (Units: N/m^2)", kAbs, 3, 1.281e7f, 8, 3, 0, 0, 0, 0.022f, 0.0219f, 0.25f, 0},
    {"ABS-F2FC", "ABS curve F2, sea Free Corrosion             (Units: N/m^2)", kAbs, 3, 1.127e7f, 8, 3, 0, 0, 0, 0.022f, 0.0219f, 0.25f, 0},
    {"ABS-G-FC", "ABS curve G, sea Free Corrosion              (Units: N/m^2)", kAbs, 3, 9.409e6f, 8, 3, 0, 0, 0, 0.022f, 0.0219f, 0.25f, 0},
    {"ABS-W-FC", "ABS curve W, sea Free Corrosion              (Units: N/m^2)", kAbs, 3, 8.108e6f, 8, 3, 0, 0, 0, 0.022f, 0.0219f, 0.25f, 0},

    // LIBRARY-ISO19902_THCK
    {"ISO-TJ-A", " ISO Tubular Joint Curve in air    (Units: N/m^2)", kIso19902, 3, 6.683436e7f, 7.004999f, 5, 1e6f, 16.13f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-TJ-CP", " ISO TJ curve sea corrosion protection (Units: N/m^2)", kIso19902, 3, 9.440596e7f, 6.255001f, 5, 1e6f, 16.13f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-TJ-FC", " ISO TJ curve free corrosion (Units: N/m^2)", kIso19902, 3, 1.002213e8f, 6, 3, 1e6f, 12.00288f, 3, 0.016f, 0.016f, 0.25f, 0},
    // f: the factor of 4 on life of ISO-TJHP-FC applied to both segments (assumed).
    {"ISO-TJHP-A", "ISO TJ curve Hammer Peening improvement in air (Units: N/m^2)", kIso19902, 3, 6.683439e7f, 7.60706f, 5, 1e6f, 16.73206f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-TJHP-CP", "ISO TJ curve Hammer Peening improvement cathodic protection (Units: N/m^2)", kIso19902, 3, 9.440609e7f, 6.85706f, 5, 1e6f, 16.73206f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-TJHP-FC", "ISO TJ curve Hammer Peening improvement free corrosion (Units: N/m^2)", kIso19902, 3, 1.590912e8f, 6, 3, 1e6f, 12.60494f, 3, 0.016f, 0.016f, 0.25f, 0},
    // a: weld toe grinding: a factor of 2 on life assumed on both segments (free corrosion keeps
    // its one slope); no published figure found.
    {"ISO-TJWTG-A", "ISO TJ curve Weld Toe Grinding in air. (Units: N/m^2)", kIso19902, 3, 6.683439e7f, 7.30603f, 5, 1e6f, 16.43103f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-TJWTG-CP", "ISO TJ curve Weld Toe Grinding cathodic protection. (Units: N/m^2)", kIso19902, 3, 9.440609e7f, 6.55603f, 5, 1e6f, 16.43103f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-TJWTG-FC", "ISO TJ curve Weld Toe Grinding free corrosion. (Units: N/m^2)", kIso19902, 3, 1.262709e8f, 6, 3, 1e6f, 12.30391f, 3, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-CJ-A", "API Cast Joint curve in air (Units: N/m^2)", kIso19902, 4, 1.102808e8f, 7, 4, 1e6f, 15.17f, 4, 0.038f, 0.038f, 0.15f, 0},
    // c: cast joint in sea water: no published curve found; assumed the in-air curve with a factor
    // of 2 on life above the knee for cathodic protection (the API row keeps its m 5 branch, the
    // ISO rows one slope) and a factor of 3 with one slope for free corrosion.
    {"ISO-CJ-CP", "API Cast Joint curve cathodic protection (Units: N/m^2)", kIso19902, 4, 9.273475e7f, 7, 4, 1e6f, 14.86897f, 4, 0.038f, 0.038f, 0.15f, 0},
    {"ISO-CJ-FC", "API Cast Joint curve free corrosion (Units: N/m^2)", kIso19902, 4, 8.379537e7f, 7, 4, 1e6f, 14.69288f, 4, 0.038f, 0.038f, 0.15f, 0},
    {"ISO-OJB-A", " ISO OJ B curve in air (Units: N/m^2)", kIso19902, 4, 1e8f, 7.01f, 5, 1e6f, 17.01f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJB-CP", " ISO OJ B curve corrosion protection (Units: N/m^2)", kIso19902, 4, 2.51189e8f, 5.009995f, 5, 1e6f, 17.01f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJB-FC", " ISO OJ B curve free corrosion (Units: N/m^2)", kIso19902, 4, 1.359002e8f, 6, 4, 1e6f, 14.53288f, 4, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJC-A", " ISO OJ C curve in air (Units: N/m^2)", kIso19902, 3.5f, 7.82228e7f, 7.003333f, 5, 1e6f, 16.47f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJC-CP", " ISO OJ C curve corrosion protection (Units: N/m^2)", kIso19902, 3.5f, 1.44544e8f, 5.67f, 5, 1e6f, 16.47f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJC-FC", " ISO OJ C curve free corrosion (Units: N/m^2)", kIso19902, 3.5f, 1.105809e8f, 6, 3.5f, 1e6f, 13.15288f, 3.5f, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJD-A", " ISO OJ D curve in air (Units: N/m^2)", kIso19902, 3, 5.308844e7f, 7.005f, 5, 1e6f, 15.63f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJD-CP", " ISO OJ D curve corrosion protection (Units: N/m^2)", kIso19902, 3, 8.413951e7f, 6.005f, 5, 1e6f, 15.63f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJD-FC", " ISO OJ D curve free corrosion (Units: N/m^2)", kIso19902, 3, 7.96086e7f, 6, 3, 1e6f, 11.70288f, 3, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJE-A", " ISO OJ E curve in air (Units: N/m^2)", kIso19902, 3, 4.731513e7f, 6.995f, 5, 1e6f, 15.37f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJE-CP", " ISO OJ E curve corrosion protection (Units: N/m^2)", kIso19902, 3, 7.498942e7f, 5.995f, 5, 1e6f, 15.37f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJE-FC", " ISO OJ E curve free corrosion (Units: N/m^2)", kIso19902, 3, 7.040876e7f, 6, 3, 1e6f, 11.54288f, 3, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJF-A", " ISO OJ F curve in air (Units: N/m^2)", kIso19902, 3, 3.981072e7f, 7, 5, 1e6f, 15, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJF-CP", " ISO OJ F curve corrosion protection (Units: N/m^2)", kIso19902, 3, 6.309573e7f, 6, 5, 1e6f, 15, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJF-FC", " ISO OJ F curve free corrosion (Units: N/m^2)", kIso19902, 3, 5.946937e7f, 6, 3, 1e6f, 11.32288f, 3, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJF2-A", " ISO OJ F2 curve in air (Units: N/m^2)", kIso19902, 3, 3.467369e7f, 7.01f, 5, 1e6f, 14.71f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJF2-CP", " ISO OJ F2 curve corrosion protection (Units: N/m^2)", kIso19902, 3, 5.495409e7f, 6.01f, 5, 1e6f, 14.71f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJF2-FC", " ISO OJ F2 curve free corrosion (Units: N/m^2)", kIso19902, 3, 5.219473e7f, 6, 3, 1e6f, 11.15288f, 3, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJG-A", " ISO OJ G curve in air (Units: N/m^2)", kIso19902, 3, 2.917427e7f, 7.005f, 5, 1e6f, 14.33f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJG-CP", " ISO OJ G curve corrosion protection (Units: N/m^2)", kIso19902, 3, 4.62381e7f, 6.005f, 5, 1e6f, 14.33f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJG-FC", " ISO OJ G curve free corrosion (Units: N/m^2)", kIso19902, 3, 4.374818e7f, 6, 3, 1e6f, 10.92288f, 3, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJW1-A", " ISO OJ W1 curve in air (Units: N/m^2)", kIso19902, 3, 2.113489e7f, 6.995f, 5, 1e6f, 13.62f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJW1-CP", " ISO OJ W1 curve corrosion protection (Units: N/m^2)", kIso19902, 3, 3.349654e7f, 5.995f, 5, 1e6f, 13.62f, 5, 0.016f, 0.016f, 0.25f, 0},
    {"ISO-OJW1-FC", " ISO Other Joint W1 curve free corrosion   (Units: N/m^2)", kIso19902, 3, 3.145044e7f, 6, 3, 1e6f, 10.49288f, 3, 0.016f, 0.016f, 0.25f, 0},
}};
// clang-format on

}  // namespace

std::span<const SnGeneralRow> snGeneralRows() { return kRows; }

}  // namespace wr
