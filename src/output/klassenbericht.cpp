/*
 * Paints the class report onto a paged device as A4 landscape pages: KlassenberichtZeichnen sets
 * the page layout, begins a painter and drives one Maler through the student overview, the demand
 * table, the six semester charts and the closing footer, in that order. Maler measures everything
 * in millimetres from the top left of the printable area and converts to device units with k_. Its
 * y_ is the running vertical position on the current page, and seite_ counts pages. Each section
 * opens with neueSeite, which draws the footer of the page it leaves. KlassenberichtAlsPdf runs
 * the same painting into a 300 dpi PDF file.
 */
#include "output/klassenbericht.h"

#include "output/beratungsbogen.h"
#include "output/beratungsbogenlayout.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace mivo {

namespace {

// Millimetres on an A4 landscape page with 10 mm margins.
constexpr double kBreite = 277.0;
// The printable area: 297 and 210 mm of A4 landscape less the 10 mm margins set in
// KlassenberichtZeichnen.
constexpr double kHoehe = 190.0;
constexpr double kZeile = 5.0;
// The footer line sits 5 mm above the bottom; table rows break to a new page once they would reach
// 3 mm above it.
constexpr double kFussY = kHoehe - 5.0;
// Indexed by semester 0 to 5, the first index of KursbedarfZeile::anzahl.
const char* const kHalbjahr[6] = {"EF.1", "EF.2", "Q1.1", "Q1.2", "Q2.1", "Q2.2"};
// Indexed by course type, in the same order as kTypFarbe and the second index of anzahl.
const char* const kKurzTyp[kKurstypen] = {"LK", "GKs", "GKm", "ZK"};
// The colours of the four kinds of courses in the chart.
const QColor kTypFarbe[kKurstypen] = {QColor(0x1F, 0x4E, 0x79), QColor(0x2E, 0x86, 0xC1), QColor(0x85, 0xC1, 0xE9),
                                      QColor(0xF3, 0x9C, 0x12)};

// A table column: heading, width in millimetres and alignment. The overview's ten widths add up to
// 277, exactly kBreite.
struct Spalte {
    const char* titel;
    double breite;
    Qt::Alignment ausrichtung;
};

class Maler {
public:
    // k_ is device units per millimetre, e.g. 300 / 25.4 ≈ 11.81 on the 300 dpi PDF writer.
    Maler(QPagedPaintDevice& geraet, QPainter& p, const QDateTime& stand, const QString& titel)
        : geraet_(geraet), p_(p), stand_(stand), titel_(titel), k_(geraet.logicalDpiY() / 25.4)
    {}

    int seiten() const { return seite_; }

    void uebersicht(const Klassenuebersicht& u)
    {
        static const Spalte spalten[] = {
            {"Name", 38, Qt::AlignLeft},     {"Vorname", 28, Qt::AlignLeft},
            {"Klasse", 14, Qt::AlignLeft},   {"Prüfungsordnung", 33, Qt::AlignLeft},
            {"Rücklauf", 20, Qt::AlignLeft}, {"Letzte Änderung", 28, Qt::AlignLeft},
            {"B", 8, Qt::AlignRight},        {"S", 8, Qt::AlignRight},
            {"I", 8, Qt::AlignRight},        {"Erste Belegungsmeldung", 92, Qt::AlignLeft}};
        // Counts the students whose file came back, i.e. those with a return date.
        int zurueck = 0;
        for (const SchuelerUebersicht& s : u.schueler)
            zurueck += !s.DatumRuecklauf.isEmpty();
        neueSeite(QStringLiteral("Klassenübersicht"));
        text(0, y_, kBreite, kZeile, schrift(9),
             QStringLiteral("%1 Schülerinnen und Schüler, davon %2 mit zurückgegebener Datei")
                 .arg(u.schueler.size())
                 .arg(zurueck));
        y_ += kZeile + 1;
        // Kept as a lambda because every continuation page repeats the column headings.
        const auto kopf = [&] {
            double x = 0;
            for (const Spalte& s : spalten) {
                text(x, y_, innen(s), kZeile, schrift(8, true), QString::fromUtf8(s.titel), s.ausrichtung);
                x += s.breite;
            }
            y_ += kZeile;
            linie(0, y_, kBreite, y_);
        };
        kopf();
        for (const SchuelerUebersicht& s : u.schueler) {
            if (y_ + kZeile > kFussY - 3) {
                neueSeite(QStringLiteral("Klassenübersicht (Fortsetzung)"));
                kopf();
            }
            // Must stay in the order of spalten. A missing return date shows a dash, a missing
            // timestamp stays blank.
            const QString werte[] = {s.Name,
                                     s.Vorname,
                                     s.Klasse,
                                     s.PruefOrdnung,
                                     s.DatumRuecklauf.isEmpty() ? QStringLiteral("–") : DatumText(s.DatumRuecklauf),
                                     s.Zeitstempel.isEmpty() ? QString() : ZeitstempelText(s.Zeitstempel),
                                     QString::number(s.anzahlB),
                                     QString::number(s.anzahlS),
                                     QString::number(s.anzahlI),
                                     s.ersteBMeldung};
            double x = 0;
            for (size_t i = 0; i < std::size(spalten); ++i) {
                // Values are elided to the column's inner width, so a long name cannot run into
                // the next column.
                text(x, y_, innen(spalten[i]), kZeile, schrift(8), werte[i], spalten[i].ausrichtung, true);
                x += spalten[i].breite;
            }
            y_ += kZeile;
            linie(0, y_, kBreite, y_, 0.1);
        }
    }

    void bedarfstabelle(const Klassenuebersicht& u)
    {
        // 61 mm for the subject plus 6 semesters × 4 types × 9 mm = 277 mm, the full width.
        constexpr double fachBreite = 61.0, zelle = 9.0;
        const auto kopf = [&] {
            double x = fachBreite;
            for (int sem = 0; sem < 6; ++sem) {
                // The semester label spans its four cells; the type abbreviations go in the row
                // below it.
                text(x, y_, 4 * zelle, kZeile, schrift(8, true), QString::fromLatin1(kHalbjahr[sem]), Qt::AlignHCenter);
                for (int t = 0; t < kKurstypen; ++t)
                    text(x + t * zelle, y_ + kZeile, zelle, kZeile, schrift(7, true), QString::fromLatin1(kKurzTyp[t]),
                         Qt::AlignHCenter);
                linie(x, y_, x, y_ + 2 * kZeile);
                x += 4 * zelle;
            }
            text(0, y_ + kZeile, fachBreite, kZeile, schrift(8, true), QStringLiteral("Fach"));
            y_ += 2 * kZeile;
            linie(0, y_, kBreite, y_);
        };
        neueSeite(QStringLiteral("Kursbedarf je Fach und Halbjahr"));
        text(0, y_, kBreite, kZeile, schrift(8),
             QStringLiteral("Anzahl der Schülerinnen und Schüler: LK = Leistungskurs, GKs = Grundkurs schriftlich, "
                            "GKm = Grundkurs mündlich, ZK = Zusatzkurs"));
        y_ += kZeile + 1;
        kopf();
        for (const KursbedarfZeile& z : u.kursbedarf) {
            if (y_ + kZeile > kFussY - 3) {
                neueSeite(QStringLiteral("Kursbedarf je Fach und Halbjahr (Fortsetzung)"));
                kopf();
            }
            text(0, y_, fachBreite - 1, kZeile, schrift(8), z.Bezeichnung, Qt::AlignLeft, true);
            double x = fachBreite;
            for (int sem = 0; sem < 6; ++sem) {
                for (int t = 0; t < kKurstypen; ++t) {
                    const int n = z.anzahl[sem][t];
                    // A zero count shows as a middle dot, so the filled cells stand out.
                    text(x + t * zelle, y_, zelle, kZeile, schrift(8), n ? QString::number(n) : QStringLiteral("·"),
                         Qt::AlignHCenter);
                }
                linie(x, y_, x, y_ + kZeile, 0.1);
                x += 4 * zelle;
            }
            y_ += kZeile;
            linie(0, y_, kBreite, y_, 0.1);
        }
    }

    // One chart per semester, two on a page: a stacked bar per subject.
    void diagramme(const Klassenuebersicht& u)
    {
        // The largest total of one subject in one semester, shared by all six charts so that their
        // bars compare. Starting at 1 keeps the divisions by maximum in diagramm from dividing by
        // zero.
        int maximum = 1;
        for (const KursbedarfZeile& z : u.kursbedarf)
            for (const auto& sem : z.anzahl) {
                int n = 0;
                for (int k : sem)
                    n += k;
                maximum = std::max(maximum, n);
            }
        for (int sem = 0; sem < 6; ++sem) {
            // Even semesters open a page. The second chart starts 88 mm lower, so with y_ = 9
            // after the heading it ends at 9 + 88 + 82 = 179, above the footer at 185.
            if (sem % 2 == 0)
                neueSeite(QStringLiteral("Kursbedarf als Diagramm"));
            diagramm(u, sem, maximum, y_ + (sem % 2) * 88.0, 82.0);
        }
    }

    // Needed once after the last section, because neueSeite only draws the footer of the page it
    // leaves.
    void abschliessen() { seitenfuss(); }

private:
    QFont schrift(double punkt, bool fett = false) const { return BeratungsbogenSchrift(punkt, fett); }

    // The width a column's text may fill: numbers keep a gap to the text
    // column that follows them.
    static double innen(const Spalte& s) { return s.breite - (s.ausrichtung & Qt::AlignRight ? 3 : 1); }

    QRectF mm(double x, double y, double b, double h) const { return {x * k_, y * k_, b * k_, h * k_}; }

    void text(double x, double y, double b, double h, const QFont& f, const QString& t, Qt::Alignment a = Qt::AlignLeft,
              bool kuerzen = false)
    {
        p_.setFont(f);
        p_.setPen(Qt::black);
        QString s = t;
        if (kuerzen)
            s = QFontMetricsF(f, &geraet_).elidedText(t, Qt::ElideRight, b * k_);
        p_.drawText(mm(x, y, b, h), a | Qt::AlignVCenter | Qt::TextSingleLine, s);
    }

    void linie(double x1, double y1, double x2, double y2, double staerke = 0.25, const QColor& farbe = Qt::black)
    {
        p_.setPen(QPen(farbe, staerke * k_));
        p_.drawLine(QPointF(x1 * k_, y1 * k_), QPointF(x2 * k_, y2 * k_));
    }

    void neueSeite(const QString& ueberschrift)
    {
        // The painter already stands on the first page, so the first call neither draws a footer
        // nor calls newPage.
        if (seite_ > 0) {
            seitenfuss();
            geraet_.newPage();
        }
        ++seite_;
        y_ = 0;
        // The heading and the report title share one 7 mm band, one on the left and one on the
        // right.
        text(0, y_, kBreite, 7, schrift(13, true), ueberschrift);
        text(0, y_, kBreite, 7, schrift(9), titel_, Qt::AlignRight);
        y_ += 9;
    }

    void seitenfuss()
    {
        // The footer is drawn at a fixed height, whatever y_ has reached.
        linie(0, kFussY, kBreite, kFussY, 0.15);
        text(0, kFussY + 0.5, kBreite, 4, schrift(7),
             QStringLiteral("Stand: %1").arg(stand_.toString(QStringLiteral("dd.MM.yyyy hh:mm"))));
        text(0, kFussY + 0.5, kBreite, 4, schrift(7), QStringLiteral("Seite %1").arg(seite_), Qt::AlignRight);
    }

    void diagramm(const Klassenuebersicht& u, int sem, int maximum, double oben, double hoehe)
    {
        text(0, oben, 60, 6, schrift(10, true), QStringLiteral("Halbjahr %1").arg(QString::fromLatin1(kHalbjahr[sem])));
        // The legend.
        double lx = 70;
        for (int t = 0; t < kKurstypen; ++t) {
            p_.fillRect(mm(lx, oben + 1.5, 3, 3), kTypFarbe[t]);
            text(lx + 4, oben, 30, 6, schrift(8), KurstypText(t));
            lx += 34;
        }
        // 8 mm above the plot area hold the title and legend, 8 mm below it the subject labels;
        // for a height of 82 the bars may reach 66 mm.
        const double achseX = 10, achseY = oben + hoehe - 8, flaeche = hoehe - 16;
        const double breite = kBreite - achseX;
        linie(achseX, oben + 8, achseX, achseY);
        linie(achseX, achseY, kBreite, achseY);
        // Grid lines at a round step.
        const int schritt = std::max(1, (maximum + 4) / 5);
        for (int w = schritt; w <= maximum; w += schritt) {
            const double y = achseY - flaeche * w / maximum;
            linie(achseX, y, kBreite, y, 0.1, QColor(0xC0, 0xC0, 0xC0));
            text(0, y - 2, achseX - 1, 4, schrift(7), QString::number(w), Qt::AlignRight);
        }
        // With no subjects this avoids a division by zero; the loop below then draws no bars.
        const size_t n = std::max<size_t>(1, u.kursbedarf.size());
        const double platz = breite / n;
        // A bar is at most 8 mm wide or 70 % of its slot: with 30 subjects the slot is 267 / 30 =
        // 8.9 mm and the bar 6.23 mm.
        const double balken = std::min(8.0, platz * 0.7);
        for (size_t i = 0; i < u.kursbedarf.size(); ++i) {
            const KursbedarfZeile& z = u.kursbedarf[i];
            const double x = achseX + i * platz + (platz - balken) / 2;
            double y = achseY;
            // Stacks the course types from the axis upwards, each segment starting where the
            // previous one ended.
            for (int t = 0; t < kKurstypen; ++t) {
                const double h = flaeche * z.anzahl[sem][t] / maximum;
                if (h > 0)
                    p_.fillRect(mm(x, y - h, balken, h), kTypFarbe[t]);
                y -= h;
            }
            // Slots narrower than 9 mm get a smaller label font.
            text(achseX + i * platz, achseY + 0.5, platz, 4, schrift(platz < 9 ? 5.5 : 7), z.FachKrz, Qt::AlignHCenter);
        }
    }

    QPagedPaintDevice& geraet_;
    QPainter& p_;
    QDateTime stand_;
    QString titel_;
    double k_;
    double y_ = 0;
    int seite_ = 0;
};

} // namespace

int KlassenberichtZeichnen(QPagedPaintDevice& geraet, const Klassenuebersicht& u, const QDateTime& stand)
{
    // Set before QPainter::begin, so the first page already has this layout.
    geraet.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Millimeter));
    QPainter p;
    // 0 pages is the failure signal that KlassenberichtAlsPdf checks.
    if (!p.begin(&geraet))
        return 0;
    QString titel = u.Schule;
    if (!u.Beratungshalbjahr.isEmpty())
        titel += QStringLiteral(" · Beratungshalbjahr %1").arg(u.Beratungshalbjahr);
    Maler m(geraet, p, stand, titel);
    m.uebersicht(u);
    m.bedarfstabelle(u);
    m.diagramme(u);
    m.abschliessen();
    p.end();
    return m.seiten();
}

QString KlassenberichtAlsPdf(const QString& pfad, const Klassenuebersicht& u, const QDateTime& stand)
{
    QPdfWriter pdf(pfad);
    // This resolution sets the device units per millimetre used for every coordinate, about 11.81.
    pdf.setResolution(300);
    pdf.setCreator(QStringLiteral("Mivo"));
    pdf.setTitle(QStringLiteral("Klassenübersicht %1").arg(u.Schule));
    if (KlassenberichtZeichnen(pdf, u, stand) == 0)
        return QStringLiteral("Die PDF-Datei \"%1\" kann nicht geschrieben werden.").arg(pfad);
    return {};
}

} // namespace mivo
