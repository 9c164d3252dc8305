/*
 * Checks a record's stored blade number before it becomes an enum value; the text lookup goes
 * through the same check.
 */
#include "engine/Fluegelmethode.h"

#include "platform/Text.h"

std::optional<Fluegelmethode> MethodeAus(std::int32_t gespeichert) {
    if (gespeichert < Gespeichert(Fluegelmethode::Optimal) ||
        gespeichert > Gespeichert(Fluegelmethode::Vereinfacht5)) {
        return std::nullopt;
    }
    // The range test suffices only while the enumerators stay consecutive.
    return static_cast<Fluegelmethode>(gespeichert);
}

std::string Fluegeltext(std::int32_t gespeichert) {
    const std::optional<Fluegelmethode> methode = MethodeAus(gespeichert);
    if (!methode) {
        return {};
    }
    if (*methode == Fluegelmethode::Optimal) {
        return "optimal";
    }
    // Stored numbers run one ahead of the method: 4 gives "vereinfacht(3)".
    return Formatiere("vereinfacht(%d)", gespeichert - 1);
}
