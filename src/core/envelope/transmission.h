// The envelope computation: area and heat-loss coefficient of every envelope row, the checks of
// the list, and the area and window summaries per zone and orientation.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "model/messagelines.h"
#include "model/program.h"

namespace orva {

// The envelope's Ncalc (the balance and the component editor have their own). Computes A, H and
// WinResized of rows 0..LastRow, normalises their zones, Aab and Tn, fills the summaries of
// ThermalZone, Project.MainOri, LastRow and the component counts, and sets Project.TransValid.
// The red and the orange line go to `lines`. Returns the "Fehler ..." text of an arithmetic
// failure, which also clears Project.TransValid and Project.Valid.
// `computed`, the slots ComputeAllComponents computed in ascending order, lets the balance's run
// skip the empty slots: nothing they hold counts.
std::optional<std::string> NcalcEnvelope(
    ProgramState& state, MessageLines& lines,
    std::optional<std::span<const std::int16_t>> computed = std::nullopt);

// Window U-value for the size Lt × Bh of a row whose component is a window (Wahl 1): the
// component's U unless the row's size differs and the component's frame and glass edge allow
// stretching the glass. Throws ArithmeticError.
float FUW(const ProjectData& data, const EnvelopeRow& row);

// A row of window component c with width bw and height hw is recomputed for its own size.
bool IsResizedWindow(const Component& c, double bw, double hw);

// Windows and doors count as such in the area classes and the row sums of the envelope list.
bool IsWindowOrDoor(const Component& c);

// What a row naming no component of 1..150 refers to.
inline const Component blankComponent{};

// The component a row names; the blank component for a number outside 1..150.
inline const Component& RowComponent(const ProjectData& data, int art) {
  return art >= 1 && art <= componentMax ? data.components[art] : blankComponent;
}

}  // namespace orva
