/*
 * Builds indented JSON by appending to one string, with no tree in memory. Keys and values first
 * pass through VorWert, which places the comma, line break and indent; a key then raises a flag
 * that keeps its value on the same line. A stack with one flag per open container decides the
 * comma, and its depth sets the indent. Callers must pair starts with ends and put a key before
 * each value in an object, as nothing here checks this.
 */
#include "platform/Json.h"

#include "platform/Text.h"

#include <array>
#include <charconv>
#include <cmath>

std::string JsonZahl(double wert) {
    if (!std::isfinite(wert)) {
        return "null";
    }
    return Formatiere("%.17g", wert);
}

std::string JsonKurz(double wert) {
    if (!std::isfinite(wert)) {
        return "null";
    }
    // to_chars writes the shortest round trip, independent of the locale.
    std::array<char, 32> text{};
    const auto ergebnis = std::to_chars(text.data(), text.data() + text.size(), wert);
    // to_chars writes no terminating zero, so its end pointer bounds the string; the longest
    // double takes 24 characters.
    return {text.data(), ergebnis.ptr};
}

std::string JsonText(std::string_view text) {
    std::string aus = "\"";
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            aus += "\\\"";
            break;
        case '\\':
            aus += "\\\\";
            break;
        case '\n':
            aus += "\\n";
            break;
        case '\r':
            aus += "\\r";
            break;
        case '\t':
            aus += "\\t";
            break;
        default:
            // The unsigned byte matters: where char is signed, UTF-8 bytes from 0x80 up would
            // compare as negative and be escaped too.
            if (b < 0x20) {
                aus += Formatiere("\\u%04x", b);
            } else {
                aus += c;
            }
        }
    }
    aus += '"';
    return aus;
}

void JsonSchreiber::Einruecken() {
    m_Text += '\n';
    m_Text.append(2 * m_Erstes.size(), ' ');
}

void JsonSchreiber::VorWert() {
    if (m_NachSchluessel) {
        m_NachSchluessel = false;
        return;
    }
    if (!m_Erstes.empty()) {
        if (!m_Erstes.back()) {
            m_Text += ',';
        }
        m_Erstes.back() = false;
        Einruecken();
    }
}

JsonSchreiber& JsonSchreiber::Schluessel(std::string_view name) {
    VorWert();
    m_Text += JsonText(name);
    m_Text += ": ";
    m_NachSchluessel = true;
    return *this;
}

JsonSchreiber& JsonSchreiber::ObjektAnfang() {
    VorWert();
    m_Text += '{';
    m_Erstes.push_back(true);
    return *this;
}

JsonSchreiber& JsonSchreiber::ObjektEnde() {
    bool leer = m_Erstes.back();
    // Popped before indenting, so the brace aligns with its opening line: closing at depth 2
    // indents by 2 spaces, not 4. An empty object stays "{}".
    m_Erstes.pop_back();
    if (!leer) {
        Einruecken();
    }
    m_Text += '}';
    return *this;
}

JsonSchreiber& JsonSchreiber::FeldAnfang() {
    VorWert();
    m_Text += '[';
    m_Erstes.push_back(true);
    return *this;
}

JsonSchreiber& JsonSchreiber::FeldEnde() {
    bool leer = m_Erstes.back();
    m_Erstes.pop_back();
    if (!leer) {
        Einruecken();
    }
    m_Text += ']';
    return *this;
}

JsonSchreiber& JsonSchreiber::Zahl(double wert) {
    VorWert();
    m_Text += JsonZahl(wert);
    return *this;
}

JsonSchreiber& JsonSchreiber::KurzeZahl(double wert) {
    VorWert();
    m_Text += JsonKurz(wert);
    return *this;
}

JsonSchreiber& JsonSchreiber::Ganzzahl(std::int64_t wert) {
    VorWert();
    m_Text += std::to_string(wert);
    return *this;
}

JsonSchreiber& JsonSchreiber::Text(std::string_view text) {
    VorWert();
    m_Text += JsonText(text);
    return *this;
}

JsonSchreiber& JsonSchreiber::Wahr(bool wert) {
    VorWert();
    m_Text += wert ? "true" : "false";
    return *this;
}

JsonSchreiber& JsonSchreiber::Paar(double x, double y) {
    VorWert();
    // Bypasses the stack, so no line break comes between the two numbers.
    m_Text += "[" + JsonZahl(x) + ", " + JsonZahl(y) + "]";
    return *this;
}

JsonSchreiber& JsonSchreiber::Null() {
    VorWert();
    m_Text += "null";
    return *this;
}

std::string JsonSchreiber::Ergebnis() const {
    // The line break goes into the returned copy only, so calling this leaves the text unchanged.
    return m_Erstes.empty() && !m_Text.empty() ? m_Text + '\n' : m_Text;
}
