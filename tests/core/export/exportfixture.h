// A small one-zone house for the export tests, and a reader of the element blocks of a filled
// template.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "export/exportfile.h"
#include "export/linestore.h"
#include "model/program.h"

namespace orva::test {

// One element block as tag -> text of its one-line children.
using Block = std::map<std::string, std::string>;

// The blocks <n1:kind> .. </n1:kind> of a document, in order.
inline std::vector<Block> blocksOf(const std::vector<std::string>& document,
                                   const std::string& kind) {
  std::vector<Block> out;
  const std::string open = "<n1:" + kind + ">";
  const std::string close = "</n1:" + kind + ">";
  Block* current = nullptr;
  for (const std::string& line : document) {
    if (line == open) {
      current = &out.emplace_back();
    } else if (line == close) {
      current = nullptr;
    } else if (current && line.rfind("<n1:", 0) == 0) {
      const std::size_t end = line.find('>');
      const std::string tag = line.substr(4, end - 4);
      const std::string closing = "</n1:" + tag + ">";
      if (line.size() >= closing.size() &&
          line.compare(line.size() - closing.size(), closing.size(), closing) == 0) {
        (*current)[tag] = line.substr(end + 1, line.size() - end - 1 - closing.size());
      }
    }
  }
  return out;
}

inline Component& setComponent(ProjectData& d, int i, const std::string& name, std::int16_t wahl,
                               float u, float b) {
  Component& c = d.components[i];
  c.Bauteilbez = name;
  c.Wahl = wahl;
  c.U = u;
  c.B = b;
  c.bEff = b;
  c.Valid = flagTrue;
  return c;
}

inline EnvelopeRow& addRow(ProjectData& d, int ori, int art, float lt, float bh, float aab = 0) {
  Project& p = d.project;
  const bool first = p.LastRow == 0 && d.envelopeRows[0].Ori == 0;
  if (!first) ++p.LastRow;
  EnvelopeRow& r = d.envelopeRows[p.LastRow];
  r.Ori = static_cast<std::int16_t>(ori);
  r.Art = static_cast<std::int16_t>(art);
  r.Lt = lt;
  r.Bh = bh;
  r.Anz = 1;
  r.Aab = aab;
  r.A = lt * bh - aab;
  r.Nu = 1;
  return r;
}

// A single-family house (category 2) with some element of every kind the certificate knows:
//  rows 0..2   window 5 and door 7 facing S, in wall 1 (which deducts both)
//  rows 3..4   window 5 facing W in wall 1
//  rows 5..7   window 6 and door 8 towards the unheated cellar stair, in wall 2 facing N
//  row  8      wall 2 facing E, row 9 roof 3, row 10 ceiling 2, row 11 floor 4, row 12 floor 2
//  components 9, 11 linear and 10, 12 point thermal bridges
inline std::unique_ptr<ProgramState> smallHouse() {
  auto s = std::make_unique<ProgramState>();
  s->ProgramTag = programTag;
  s->programFolder = ORVA_PROGRAM_FOLDER;
  ProjectData& d = s->data;
  Project& p = d.project;
  p.ShortName = "Haus";
  p.Obj[0] = "Haus am Hang";
  p.Obj[6] = "Eva Muster";
  p.Obj[7] = "Hans Muster";
  p.Obj[8] = "Hangweg 3, 3000 Bern";
  p.Obj[9] = "031 111 11 11";
  p.Obj[11] = "eva@example.ch";
  p.ZoneCount = 1;
  p.Valid = flagTrue;
  p.UnitFactor = 1;
  d.zones[0].AE = d.zones[1].AE = 150.4f;
  d.zoneStandards[1].Gek = 2;
  d.zoneStandards[1].CAE = 0.5f;
  d.standard.LimitName[1] = "L1neu Balkone";
  d.standard.LimitName[2] = "L5neu Fensteranschlag";
  setComponent(d, 1, "Aussenwand", 0, 0.2f, 1);
  setComponent(d, 2, "Wand gegen Keller", 0, 0.3f, 0.6f);
  setComponent(d, 3, "Dach", 0, 0.15f, 1);
  setComponent(d, 4, "Boden über Aussenluft", 0, 0.18f, 1);
  Component& window = setComponent(d, 5, "Fenster", 2, 0.9f, 1);
  window.g = 0.5f;
  window.Fa1 = 0.7f;
  window.Fs1 = 0.5f;
  window.Fs2 = 0.8f;
  window.Fs3 = 0.9f;
  Component& cellarWindow = setComponent(d, 6, "Kellerfenster", 2, 1.2f, 0.6f);
  cellarWindow.g = 0.5f;
  cellarWindow.Fa1 = 0.6f;
  cellarWindow.Fs1 = cellarWindow.Fs2 = cellarWindow.Fs3 = 1;
  setComponent(d, 7, "Haustür", 2, 1.1f, 1).IsDoor = 1;
  setComponent(d, 8, "Kellertür", 2, 1.4f, 0.6f).IsDoor = 1;
  Component& balcony = setComponent(d, 9, "Balkonplatte", 3, 0.25f, 1);
  balcony.LimitCode = 1;
  balcony.Lsum = 12;
  setComponent(d, 10, "Stütze", 4, 0.2f, 1).Lsum = 3;
  Component& reveal = setComponent(d, 11, "Leibung", 3, 0.05f, 1);
  reveal.LimitCode = 2;
  reveal.Lsum = 20.5f;
  setComponent(d, 12, "Anker", 4, 0.01f, 0.6f).Lsum = 8;

  addRow(d, 4, 5, 1.2f, 1.5f);
  addRow(d, 4, 7, 1.0f, 2.2f);
  addRow(d, 4, 1, 10, 5, 1.8f + 2.2f);
  addRow(d, 6, 5, 1.2f, 1.5f);
  addRow(d, 6, 1, 8, 5, 1.8f);
  addRow(d, 8, 6, 0.8f, 1.0f).Tn = 5;
  addRow(d, 8, 8, 0.9f, 2.0f).Tn = 5;
  addRow(d, 8, 2, 10, 2.5f, 0.8f + 1.8f).Tn = 5;
  addRow(d, 2, 2, 8, 2.5f).Tn = 5;
  addRow(d, 9, 3, 10, 8);
  addRow(d, 9, 2, 2, 3).Tn = 5;
  addRow(d, 10, 4, 2, 3);
  addRow(d, 10, 2, 10, 8).Tn = 5;
  return s;
}

// The shipped template in a store.
inline std::unique_ptr<LineStore> geakTemplate() {
  auto store = std::make_unique<LineStore>();
  store->load(ReadTemplate(std::string(ORVA_PROGRAM_FOLDER) + "/SIAImportPlus.txt"));
  return store;
}

}  // namespace orva::test
