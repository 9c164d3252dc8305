#pragma once

// Message boxes. The program's code calls ZeigeMeldung with a German text and a button kind;
// the front end installs the handler that shows it (a dialog in the desktop program, stderr in
// ruvek-cli, a recording script in the tests).

#include <functional>
#include <string>

enum class Knoepfe { OK, JaNein, JaNeinAbbrechen };
enum class Antwort { OK, Ja, Nein, Abbrechen };

using MeldungsHandler = std::function<Antwort(const std::string& text, Knoepfe knoepfe)>;

// Shows text (UTF-8, '\n' for a line break) and returns the answer. Without a handler the text
// goes to stderr and the answer is OK, Ja for a Yes/No question, and Abbrechen for a
// Yes/No/Cancel question: that one asks whether to save before closing, and with nobody to
// answer, Ja could start a save that needs a file name nobody can give and Nein would throw the
// changes away; Abbrechen keeps the document open as it is.
Antwort ZeigeMeldung(const std::string& text, Knoepfe knoepfe = Knoepfe::OK);

// Whether a box with these buttons can give this answer.
bool BietetAntwort(Knoepfe knoepfe, Antwort antwort);

// Installs a handler and returns the previous one (empty for the default).
MeldungsHandler SetzeMeldungsHandler(MeldungsHandler handler);

// Installs a handler for one scope and puts the previous one back afterwards.
class CMeldungsHandlerBereich {
public:
    explicit CMeldungsHandlerBereich(MeldungsHandler handler)
        : m_Vorher(SetzeMeldungsHandler(std::move(handler))) {}
    ~CMeldungsHandlerBereich() { SetzeMeldungsHandler(std::move(m_Vorher)); }
    CMeldungsHandlerBereich(const CMeldungsHandlerBereich&) = delete;
    CMeldungsHandlerBereich& operator=(const CMeldungsHandlerBereich&) = delete;

private:
    MeldungsHandler m_Vorher;
};
