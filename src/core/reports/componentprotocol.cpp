// Document 2: the component protocol, the values, window data, layers and ground data of every
// defined component.
#include "reports/documents.h"
#include "reports/docutil.h"
#include "text/number.h"
#include "text/utf8.h"

namespace orva {

using reports::F;

namespace {

// Prints document 2, the component protocol, covering each component whose U is nonzero. For each
// one it prints a bold numbered heading, its U, Psi or Chi value with b, dTh and the solar line,
// then by type the window breakdown or the layer table, and for type 5 the ground data.
// ComponentProtocol keeps the page, the project data and the clamped buffer count for the whole
// run; print calls component, which in turn calls window, layers and ground. Each block first asks
// the page for room, so a break falls before a heading and not inside it.
std::string shadingFactor(float x) {
  return x <= 1 ? F(x, 5, 2) : F(x, 4, 0) + "°";
}

class ComponentProtocol {
 public:
  explicit ComponentProtocol(Page& page)
      : p_(page), d_(page.state().data), buffers_(reports::BufferCount(d_)) {}

  void print() {
    p_.empty();
    p_.title({"BAUTEILE-PROTOKOLL", "REGISTRE DES ÉLÉMENTS D'ENVELOPPE"});
    p_.empty(2);
    for (int c = 1; c <= componentMax; ++c) {
      if (d_.components[c].U != 0) component(c);
    }
    // The closing line is left out at level 3.
    if (p_.job().Level != 3) {
      if (p_.linesLeft() < 2) newPage();
      p_.empty();
      p_.at(0, p_.tr({"Ende Bauteile-Protokoll", "Fin du registre des éléments"}));
      p_.end();
    }
  }

 private:
  void newPage() {
    p_.newPage();
    p_.kopf();
  }
  void component(int c);
  void window(const Component& k);
  void layers(const Component& k);
  void ground(const Component& k, double b);

  Page& p_;
  const ProjectData& d_;
  int buffers_;
};

void ComponentProtocol::component(int c) {
  const Component& k = d_.components[c];
  const bool layered = k.Wahl == 0 || k.Wahl == 5;
  if (layered) {
    // Layered types reserve their heading plus as many layer lines as fit, at most 9 lines in all,
    // so a long layer list may still break inside the table.
    p_.ensureRoom(std::min(k.LayerCount + 6, 9));
  } else if (k.Wahl == 1) {
    p_.ensureRoom(8);
  }
  p_.ensureRoom(3);
  p_.bold(true);
  p_.at(0, F(c, 3, 0));
  p_.at(5, k.Bauteilbez);
  p_.bold(p_.state().settings.Fobo0 != flagFalse);
  p_.end();

  // The effective b is used only when the project is marked valid; otherwise the component's own B
  // is shown.
  const double b = d_.project.Valid == flagTrue ? k.bEff : k.B;
  std::string line = k.Wahl == 3 ? "Psi[W/mK]=" : k.Wahl == 4 ? "Chi[W/K] =" : "U[W/m2K] =";
  // For area components, values below 0.3 get a third decimal in a field one wider, with one space
  // less before "b =", so the b column stays in place (5+4 and 6+3 characters).
  if (k.U >= 0.3f || k.Wahl == 3 || k.Wahl == 4) {
    line += F(k.U, 5, 2) + "    b =";
  } else {
    line += F(k.U, 6, 3) + "   b =";
  }
  p_.at(5, line + F(b, 4, 2));
  if (k.QT != 0 || buffers_ == 0) p_.at(35, "dTh[K] =" + Plain(k.Dth));
  // A layered component leaves this line open, because layers writes its rho/lamda heading at
  // column 64 of this same line.
  if (!layered) p_.end();

  if (k.g > 0 || k.Fabs > 0) {
    if (k.g > 0) p_.at(5, "g(90°)   =" + F(k.g, 5, 2) + "    Ff=" + F(k.Fa1, 4, 2));
    if (k.Fabs > 0) p_.at(5, "Fabs=" + F(k.Fabs, 4, 2) + "   Re[m2K/W]=" + F(k.Re, 4, 2));
    if (k.QT != 0 || buffers_ == 0 || k.Fabs > 0) {
      p_.at(35, "Fs1,2,3=" + shadingFactor(k.Fs1) + shadingFactor(k.Fs2) + F(k.Fs3, 5, 2));
    }
    p_.end();
  }
  if (k.Wahl == 1) window(k);
  if (layered) {
    layers(k);
    if (k.Wahl == 5) ground(k, b);
  }
  // The two calls give up to two blank lines between components, fewer near the end of a page.
  p_.blankIfRoom();
  p_.blankIfRoom();
}

void ComponentProtocol::window(const Component& k) {
  p_.at(5, p_.tr({"Mauerlicht", "Ouverture mur"}));
  p_.at(41, "Bw[m]=" + F(k.Bmau, 5, 2) + "   Hw[m]=" + F(k.Hmau, 5, 2));
  p_.at(77, "100%");
  p_.end();
  p_.at(5,
        p_.tr({"Glaslicht       Ug [W/m2K]=", "Vitrage         Ug [W/m2K]="}) + F(k.Uglas, 5, 2));
  p_.at(41,
        "Bg[m]=" + F(k.Bglas, 5, 2) + "   Hg[m]=" + F(k.Hglas, 5, 2) + "   ng=" + Plain(k.Anzglas));
  // Fa1 and Farah are area shares printed as whole percentages, e.g. 0.72 becomes 72%.
  p_.at(77, F(100.0 * k.Fa1, 3, 0) + "%");
  p_.end();
  p_.at(5, p_.tr({"Rahmen          Uf [W/m2K]=", "Cadre           Uf [W/m2K]="}) + F(k.Urah, 5, 2));
  p_.at(77, F(100.0 * k.Farah, 3, 0) + "%");
  p_.end();
  p_.at(5,
        p_.tr({"Glasrandverbund Psig[W/mK]=", "Intercalaire    Psig[W/mK]="}) + F(k.Psivrb, 6, 3));
  p_.at(41, "Lg[m]=" + F(k.Lvrb, 5, 2));
  p_.end();
  if (k.WinResized == 1) {
    p_.ensureRoom(1);
    p_.at(5, p_.tr({"Dieser Fenstertyp wurde mit weiteren Abmessungen Bw, Hw berechnet -> S. 3.1",
                    "Ce type de fenetre a été calculé avec des dimensions Bw, Hw supplémentaires "
                    "-> p. 3.1"}));
    p_.end();
  }
}

void ComponentProtocol::layers(const Component& k) {
  p_.at(64, "rho    lamda    d    R    ");
  p_.end();
  p_.at(64, "kg/m3   W/mK     m   m2K/W");
  p_.end();
  const int count = std::clamp<int>(k.LayerCount, 0, layerMax);
  // A nonzero Fa1 means two parallel sections, each with its own material codes and resistances.
  // Section 1 covers Fa1 of the area and section 2 the rest, e.g. Fa1 0.15 gives 0.85; without Fa1
  // only section 1 prints.
  for (int s = 1; s <= (k.Fa1 > 0 ? 2 : 1); ++s) {
    const std::size_t section = std::size_t(s - 1);
    if (k.Fa1 > 0) {
      p_.ensureRoom(3);
      const double share = s == 1 ? double{k.Fa1} : RoundTo(1.0 - k.Fa1, 4);
      p_.at(5, p_.tr({"Abschnitt", "Section"}) + Plain(float(s)) +
                   p_.tr({"  Flächenanteil", "  Fraction"}) + Plain(float(share)));
      p_.end();
    }
    // Rsi and Rse come from column 0 of rows 0 and 10, so both sections show the same surface
    // resistances.
    if (k.R[0][0] > 0) {
      p_.at(14, Dotted("Rsi "));
      p_.at(83, F(k.R[0][0], 7, 3));
      p_.end();
    }
    for (int l = 1; l <= count; ++l) {
      const int code = k.Co[std::size_t(l)][section];
      const Material& m = d_.materials[std::size_t(std::clamp(code, 0, materialMax))];
      const bool longName = Utf8Length(m.Name) > 50;
      if (p_.linesLeft() < (longName ? 2 : 1)) newPage();
      p_.at(4, Plain(float(l)));
      p_.at(9, F(code, 4, 0));
      p_.at(14, Dotted(m.Name));
      if (longName) {
        p_.end();
        p_.at(14, Dotted(Utf8Mid(m.Name, 50, 50)));
      }
      p_.at(64, F(m.Rho, 5, 0));
      p_.at(70, m.Lambda == 0 ? " ...." : Plain(m.Lambda));
      // The last layer of a type 5 component shows dots in place of its thickness and resistance.
      if (k.Wahl == 5 && l == count) {
        p_.at(83, "  .....");
      } else {
        p_.at(77, F(k.D[std::size_t(l)], 6, 3));
        p_.at(83, F(k.R[std::size_t(l)][section], 7, 3));
      }
      p_.end();
    }
    if (k.R[10][0] > 0) {
      p_.ensureRoom(1);
      p_.at(14, Dotted("Rse "));
      p_.at(83, F(k.R[10][0], 7, 3));
      p_.end();
    }
  }
}

void ComponentProtocol::ground(const Component& k, double b) {
  p_.ensureRoom(5);
  const auto rounded = [](float x) { return Plain(float(RoundTo(x, 2))); };
  // Ground type 3 prints as a wall against earth; the other types print as floors, and types 1 and
  // 2 add a line for horizontal or vertical edge insulation.
  if (k.GroundType == 3) {
    p_.at(5, p_.tr({"Wand gegen Erde ISO 13370  ", "Mur de sous-sol ISO 13370  "}) +
                 "dw[m]=" + rounded(k.Deq) + " df[m]=" + rounded(k.Deqb));
  } else {
    p_.at(0, p_.tr({"Boden gegen Erde ISO 13370", "Plancher sur terre ISO 13370"}));
    p_.end();
    p_.at(5, "L*B[m*m]=" + Plain(k.Lbo) + Plain(k.Bbo) + "  P[m]=" + Plain(k.Peri) +
                 " w[m]=" + Plain(k.Wall) + " df[m]=" + rounded(k.Deq));
  }
  p_.text(" z[m]=" + Plain(k.Zue));
  p_.end();
  if (k.GroundType == 1 || k.GroundType == 2) {
    p_.at(5, p_.tr(k.GroundType == 1 ? BiText{"Waagr.Randdämmung  ", "Iso périph horizont.  "}
                                     : BiText{"Senkr.Randdämmung  ", "Iso périph verticale  "}) +
                 "D[m]=" + Plain(k.Drand) + " dn[m]=" + Plain(k.Dn) + " Rn[m2K/W]=" + Plain(k.Rn));
    p_.end();
  }
  // A construction without its own U-value has no share to show.
  const double bo = k.Uo != 0 ? k.U / double{k.Uo} * b : 0.0;
  // bo scales b by U/Uo, e.g. U 0.30, Uo 0.60 and b 1.00 give 0.50.
  p_.at(5, p_.tr({"Werte der Konstruktion  Uo[W/m2K]=", "Valeurs de la construction  Uo[W/m2K]="}) +
               F(k.Uo, 5, 2) + "  bo=" + F(bo, 5, 2));
  p_.end();
  // The time lag and amplitude line prints only when either value differs from 0 or 1
  // respectively.
  if (k.Betam != 0 || k.Famp != 1) {
    p_.at(5, p_.tr({"Zeitrückstand beta[mo]=", "Retard beta[mois]="}) + F(k.Betam, 2, 0) +
                 p_.tr({"   Amplitudenfaktor Lpe/Ls=", "   Facteur d'amplitude Lpe/Ls="}) +
                 F(k.Famp, 5, 2));
    p_.end();
  }
}

}  // namespace

PrintFailure PrintComponentProtocol(const ProgramState& state, PrintJob& job, PageWriter& writer) {
  job.DocNo = 2;
  job.PageNo = 1;
  Page page(writer, state, job);
  if (!page.kopf()) {
    job.HeaderFailed = false;
    return "Fehler " + page.failure().value_or("");
  }
  ComponentProtocol(page).print();
  page.footer();
  // In a batch above level 1, where the heat protocol follows, a new page is started instead of
  // ending the document.
  if (job.Batch && job.Level != 1) {
    page.newPage();
  } else {
    page.endDocument();
  }
  if (auto failure = page.failure()) return "Fehler " + *failure;
  return std::nullopt;
}

}  // namespace orva
