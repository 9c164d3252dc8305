#pragma once

// What the program leaves behind when it is ended from outside: nothing. SIGINT, SIGTERM and
// SIGHUP end every child program's process group, and then either the running work notices
// (a region that watches for it, such as a study or a wait for xfoil, keeps what is done and
// returns), or, where nothing watches or on a second signal, the handler itself removes every
// temporary file and folder still registered and ends the process. A signal that comes less
// than a second after the first is not a second one: the same signal is often delivered to the
// process and to its group at once. Registering and the handler use fixed tables only: a
// handler may not allocate.

#include <atomic>
#include <csignal>
#include <sys/types.h>

// Installs the handlers for SIGINT, SIGTERM and SIGHUP. status: the exit status when the
// handler ends the process itself (the command-line program's 2); below 0 the process ends by
// the signal, as it would without the handler.
void InstalliereAbbruchsignale(int status);

// Set by the first of the three signals; cleared by SetzeAbbruchZurueck.
const std::atomic<bool>& Abbruchflagge();
inline bool AbbruchVerlangt() {
    return Abbruchflagge().load();
}
int Abbruchsignal(); // the signal that set the flag, 0 when none did
void SetzeAbbruchZurueck();

// While one exists, the first signal only sets the flag and ends the child programs: the
// code that made it watches the flag and winds down itself.
class AbbruchBeobachtet {
public:
    AbbruchBeobachtet();
    ~AbbruchBeobachtet();
    AbbruchBeobachtet(const AbbruchBeobachtet&) = delete;
    AbbruchBeobachtet& operator=(const AbbruchBeobachtet&) = delete;
};

// Holds SIGINT, SIGTERM and SIGHUP back in this thread while it exists: around the moments
// when something a signal must clean up exists but is not yet registered (a child group just
// started, a temporary file or folder just made), and while a file is copied in place. A
// signal sent meanwhile waits for the end of it.
class Signalsperre {
public:
    Signalsperre();
    ~Signalsperre();
    Signalsperre(const Signalsperre&) = delete;
    Signalsperre& operator=(const Signalsperre&) = delete;

private:
    sigset_t m_Vorher{};
};

// The registers of what a signal must clean up. Each returns a slot (-1 when the table is
// full or the path too long, the thing is then only cleaned up by its owner) that Vergiss...
// frees again.
int MerkeTemporaereDatei(const char* pfad);
void VergissTemporaereDatei(int platz);
int MerkeTemporaerenOrdner(const char* pfad);
void VergissTemporaerenOrdner(int platz);
int MerkeProzessgruppe(pid_t gruppe);
void VergissProzessgruppe(int platz);

// Ends every registered child process group and removes every registered temporary file and
// folder; safe in a signal handler.
void RaeumeAllesAuf();
