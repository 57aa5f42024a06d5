/*
 * Paints the counseling sheets onto a paged device in millimetres, converted to device units by
 * k_. BeratungsbogenZeichnen sets the A4 layout, opens a painter and hands each student to
 * BogenMaler::schueler, which paints the header, one row per subject and the footer; every student
 * after the first starts a new page. Page breaks go through platz and neueSeite, which paints the
 * footer of the page being left, and abschliessen paints the last page's footer, so each page gets
 * exactly one footer. y_ is the running position from the top of the body, and the returned page
 * count is 0 only when the painter could not start, which BeratungsbogenAlsPdf reports as a
 * failure.
 */
#include "output/beratungsbogenlayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace mivo {

namespace {

// All measures in millimetres: x from the left margin, y from the top of
// the page's body.
constexpr double kBreite = 185.0; // printable width
// 297 mm of A4 less the top margin of 10 and bottom margin of 5 from BeratungsbogenSeitenlayout;
// kBreite is likewise 210 less 15 and 10. The body for content is 268.2 mm.
constexpr double kSeitenhoehe = 282.0; // 297 - top 10 - bottom 5
constexpr double kFusshoehe = 13.8; // page footer
constexpr double kKoerper = kSeitenhoehe - kFusshoehe;

// The subject table: where each field stands and the rules between them.
struct Spalte {
    double x;
    double breite;
};
// Field x positions are in mm from the left margin. The rules of kTrenner sit between the fields,
// e.g. 73 between Jahrgang (60–70) and Reihenfolge (75–85), and 88 just before the first course
// type at 90.
constexpr Spalte kFach{0, 58};
constexpr Spalte kJahrgang{60, 10};
constexpr Spalte kReihenfolge{75, 10};
constexpr Spalte kKursart[6] = {{90, 10}, {105, 10}, {120, 10}, {135, 10}, {150, 10}, {165, 10}};
constexpr Spalte kAbiturFach{178, 5};
constexpr double kTrenner[] = {58, 73, 88, 103, 118, 133, 148, 163, 178};
const char* const kSemesterKopf[6] = {"EF.1", "EF.2", "Q1.1", "Q1.2", "Q2.1", "Q2.2"};

// The count boxes of the footer.
constexpr double kZahlBox[6] = {87.7, 102.8, 117.7, 132.2, 147.6, 162.7};
// A value is centred at kZahlBox[i] + 7.25, e.g. 94.95 mm for the first semester. Sums end at
// kSummeRechts, with their footnote mark just to the right.
constexpr double kZahlBoxBreite = 14.5;
constexpr double kSummeRechts = 183.6;

constexpr double kStrichStark = 0.3;
constexpr double kStrichDuenn = 0.15;

enum class Ausrichtung { Links, Mitte, Rechts };

class BogenMaler {
public:
    // k_ is device dots per millimetre; a device reporting 600 dpi gives about 23.62.
    BogenMaler(QPagedPaintDevice& geraet, QPainter& p, const QDateTime& druckzeit)
        : geraet_(geraet), p_(p), druckzeit_(druckzeit), k_(geraet.logicalDpiY() / 25.4)
    {}

    int seiten() const { return seiten_; }

    void schueler(const TBeratungsbogen& bogen, const TBelegSchueler& s, bool erster)
    {
        // Only the first student skips the page break, so the document never starts with an empty
        // page.
        if (!erster)
            neueSeite();
        kopf(bogen.Schule, s);
        for (const TBelegZeile& z : s.Zeilen)
            zeile(z);
        fuss(s);
    }

    // Must run once after the last student: it paints the footer of the final page.
    void abschliessen() { seitenfuss(); }

private:
    // ---- Fonts and measures

    QFont schrift(double punkt, bool fett = false) const { return BeratungsbogenSchrift(punkt, fett); }

    QFontMetricsF metrik(const QFont& f) const { return QFontMetricsF(f, &geraet_); }
    // Metrics are taken on the device, so they match its resolution, and are divided by k_ to get
    // millimetres.
    double zeilenhoehe(const QFont& f) const { return metrik(f).height() / k_; }
    double breite(const QString& t, const QFont& f) const { return metrik(f).horizontalAdvance(t) / k_; }

    // Writes one line of text whose box starts at `oben`; x is the left
    // edge, the centre or the right edge by the alignment.
    void schreibe(double x, double oben, const QString& text, const QFont& f, Ausrichtung a = Ausrichtung::Links)
    {
        // drawText takes a baseline, so the ascent is added to the top of the box. Example: Rechts
        // at x = 185 with a width of 20 mm starts at 165 mm.
        if (text.isEmpty())
            return;
        const double w = breite(text, f);
        double links = x;
        if (a == Ausrichtung::Mitte)
            links = x - w / 2;
        else if (a == Ausrichtung::Rechts)
            links = x - w;
        p_.setFont(f);
        p_.drawText(QPointF(links * k_, oben * k_ + metrik(f).ascent()), text);
    }

    void strich(double x1, double y1, double x2, double y2, double staerke = kStrichStark)
    {
        QPen pen(Qt::black);
        pen.setWidthF(staerke * k_);
        // Flat caps end each rule exactly at its coordinates, so table rules meet without
        // overshoot.
        pen.setCapStyle(Qt::FlatCap);
        p_.setPen(pen);
        p_.drawLine(QPointF(x1 * k_, y1 * k_), QPointF(x2 * k_, y2 * k_));
    }

    // The lines of a text wrapped into the width; line breaks of the text
    // are kept.
    std::vector<QString> umbrechen(const QString& text, const QFont& f, double breiteMm) const
    {
        std::vector<QString> zeilen;
        QString t = text;
        // \r\n and lone \r become \n, and each paragraph is laid out on its own.
        // WrapAtWordBoundaryOrAnywhere splits words too long for the width.
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        for (const QString& absatz : t.split(QLatin1Char('\n'))) {
            // A blank paragraph, which includes an empty text, yields one empty line so the
            // vertical spacing is kept.
            if (absatz.trimmed().isEmpty()) {
                zeilen.push_back(QString());
                continue;
            }
            QTextLayout layout(absatz, f, &geraet_);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(breiteMm * k_);
                zeilen.push_back(absatz.mid(line.textStart(), line.textLength()).trimmed());
            }
            layout.endLayout();
        }
        return zeilen;
    }

    // ---- Pages

    void seitenfuss()
    {
        // The footer starts at the body's bottom: print time, a thin rule 2.6 mm lower, the
        // wrapped notice from 3.7 mm, and the footnote line at 10.6 mm or below the notice if it
        // wraps further.
        const double y = kKoerper;
        const QFont f = schrift(7);
        const double lh = zeilenhoehe(f);
        p_.setPen(Qt::black);
        schreibe(0, y, druckzeit_.toString(QStringLiteral("dd.MM.yyyy hh:mm")), f);
        strich(0, y + 2.6, kBreite, y + 2.6, kStrichDuenn);
        double zy = y + 3.7;
        for (const QString& z : umbrechen(QStringLiteral("Schulorganisatorische Gründe können zu einer Änderung der "
                                                         "Fachwahl und der Laufbahn führen. Korrekturwünsche können "
                                                         "vor jedem Halbjahreswechsel nach Rücksprache mit den "
                                                         "Beratungslehrern durchgeführt werden"),
                                          f, kBreite)) {
            schreibe(0, zy, z, f);
            zy += lh;
        }
        schreibe(0, std::max(y + 10.6, zy),
                 QStringLiteral("1) Anzahl der anrechenbaren Kurse aus der "
                                "Qualifikationsphase     2) Summe der durchschnittlichen "
                                "Jahresstunden"),
                 f);
    }

    void neueSeite()
    {
        // The footer must be painted before newPage, or it would land on the next page.
        seitenfuss();
        geraet_.newPage();
        ++seiten_;
        y_ = 0;
    }

    // Room for a block of the height; a block that does not fit moves to
    // the next page (unless it already stands at the top of one).
    void platz(double hoehe)
    {
        // A block already at the page top (y_ = 0) is painted even if taller than the body,
        // instead of leaving an empty page. 1e-6 absorbs rounding. Example: y_ = 260 and a height
        // of 11.9 give 271.9 > 268.2, so a new page starts.
        if (y_ > 0 && y_ + hoehe > kKoerper + 1e-6)
            neueSeite();
    }

    // ---- Group header: school, student, declaration, column heads

    void kopf(const TBelegSchule& schule, const TBelegSchueler& s)
    {
        p_.setPen(Qt::black);
        const double y = y_;
        schreibe(0, y, s.PruefOrdnung, schrift(10));
        schreibe(kBreite, y, s.Klasse, schrift(12, true), Ausrichtung::Rechts);
        const QFont fSchule = schrift(14, true);
        // The three school lines are centred at 92.5 mm, 6.6 mm apart, between the exam rules on
        // the left and the class on the right.
        schreibe(kBreite / 2, y, schule.Bezeichnung1, fSchule, Ausrichtung::Mitte);
        schreibe(kBreite / 2, y + 6.6, schule.Bezeichnung2, fSchule, Ausrichtung::Mitte);
        schreibe(kBreite / 2, y + 13.2, schule.Bezeichnung3, fSchule, Ausrichtung::Mitte);

        // Title and student on one baseline.
        const QFont fTitel = schrift(12, true);
        const QFont fName = schrift(14, true);
        const QString titel = Bogentitel(schule.Beratungshalbjahr);
        // Title and name share the baseline set by the 14 pt name font; the 12 pt title's top is
        // moved down by the difference of the ascents. The name starts at 78.1 mm, or 3 mm after a
        // wider title.
        const double grundlinie = y + 21.2 + metrik(fName).ascent() / k_;
        schreibe(0, grundlinie - metrik(fTitel).ascent() / k_, titel, fTitel);
        const double xName = std::max(78.1, breite(titel, fTitel) + 3);
        schreibe(xName, y + 21.2, Schuelerzeile(s.Name, s.Vorname), fName);

        // The declaration grows downwards.
        const QFont fText = schrift(10);
        // The declaration's height depends on its wrapped lines, so everything below follows zy
        // rather than fixed offsets.
        double zy = y + 27.8;
        for (const QString& z :
             umbrechen(Erklaerungstext(schule.BeratungsText, schule.Beratungshalbjahr), fText, kBreite)) {
            schreibe(0, zy, z, fText);
            zy += zeilenhoehe(fText);
        }

        // Column heads, centred over their columns.
        const QFont fKopf = schrift(10, true);
        const double lh = zeilenhoehe(fKopf);
        zy += 1.5;
        // The shared heading is centred over both language columns: (60 + 85) / 2 = 72.5 mm.
        schreibe((kJahrgang.x + kReihenfolge.x + kReihenfolge.breite) / 2, zy, QStringLiteral("Sprachenfolge"), fKopf,
                 Ausrichtung::Mitte);
        zy += lh;
        schreibe(0, zy, QStringLiteral("Fach"), fKopf);
        schreibe(mitte(kJahrgang), zy, QStringLiteral("Jahrg."), fKopf, Ausrichtung::Mitte);
        schreibe(mitte(kReihenfolge), zy, QStringLiteral("Reihenf."), fKopf, Ausrichtung::Mitte);
        for (int i = 0; i < 6; ++i)
            schreibe(mitte(kKursart[i]), zy, QString::fromLatin1(kSemesterKopf[i]), fKopf, Ausrichtung::Mitte);
        schreibe(kAbiturFach.x + kAbiturFach.breite, zy, QStringLiteral("AF"), fKopf, Ausrichtung::Rechts);
        zy += lh + 0.8;
        strich(0, zy, kBreite, zy);
        // y_ ends on the rule under the column heads, where the first subject row begins.
        y_ = zy;
    }

    static double mitte(const Spalte& s) { return s.x + s.breite / 2; }

    // ---- Detail: one subject per line

    void zeile(const TBelegZeile& z)
    {
        const QFont f = schrift(10);
        const double lh = zeilenhoehe(f);
        const std::vector<QString> name = umbrechen(z.Bezeichnung, f, kFach.breite - 0.5);
        // The name wraps to 57.5 mm, just inside its field. The row is as tall as its name lines
        // plus 0.6 mm, and at least 4 mm; two lines at 4.0 mm give 8.6 mm.
        const double hoehe = std::max(4.0, lh * static_cast<double>(std::max<std::size_t>(1, name.size())) + 0.6);
        platz(hoehe);
        const double y = y_;
        // Only after platz has started a new page is y_ 0 here, since kopf always leaves it below
        // the heading rule; the table then gets a top rule.
        if (y == 0) // the table goes on at the top of a new page
            strich(0, 0, kBreite, 0, kStrichDuenn);
        // The name block is centred vertically in the row; every other field is centred as one
        // line (einzeilig).
        const double textOben = y + (hoehe - lh * static_cast<double>(std::max<std::size_t>(1, name.size()))) / 2;
        p_.setPen(Qt::black);
        double ny = textOben;
        for (const QString& n : name) {
            schreibe(kFach.x, ny, n, f);
            ny += lh;
        }
        const double einzeilig = y + (hoehe - lh) / 2;
        schreibe(mitte(kJahrgang), einzeilig, z.FS_BeginnJg, f, Ausrichtung::Mitte);
        schreibe(mitte(kReihenfolge), einzeilig, z.Sprachenfolge, f, Ausrichtung::Mitte);
        for (int i = 0; i < 6; ++i)
            schreibe(mitte(kKursart[i]), einzeilig, z.Kursart[i], f, Ausrichtung::Mitte);
        schreibe(kAbiturFach.x + kAbiturFach.breite, einzeilig, z.AbiturFach, f, Ausrichtung::Rechts);
        // The rules span the row's full height, so rows of different heights still join.
        for (double x : kTrenner)
            strich(x, y, x, y + hoehe, kStrichDuenn);
        // The table's right border, after the Abitur column.
        strich(kBreite, y, kBreite, y + hoehe, kStrichDuenn);
        strich(0, y + hoehe, kBreite, y + hoehe, kStrichDuenn);
        y_ = y + hoehe;
    }

    // ---- Group footer: counts, remarks, hints, warning, signatures

    void fuss(const TBelegSchueler& s)
    {
        zahlen(s);
        textblock(QStringLiteral("Bemerkungen der Schule"), {Bemerkungen(s.Kommentar)}, 11.9, 2.5);
        textblock(Infotext(s.PruefPhase), s.IMeldungen, 6.6, 2.9);
        warnung(BelegFehlerMsg(s.ErrCnt));
        beratung(s);
        unterschriften(s);
    }

    void zahlen(const TBelegSchueler& s)
    {
        const QFont f = schrift(10);
        const QFont fett = schrift(10, true);
        const QFont klein = schrift(6);
        // The time stamp stands beside its label and ends before "Kurse";
        // where the face is too wide for that it is set smaller (down to
        // 8 pt) before it would have to move under its label.
        const QString label = QStringLiteral("Letzte Änderung:");
        const QString zeit = ZeitstempelText(s.Zeitstempel);
        const double xZeit = std::max(27.8, breite(label, f) + 1.2);
        constexpr double kVorKurse = 63.0; // a gap before "Kurse" at 65
        QFont fZeit = f;
        // If the stamp does not fit before 63 mm, the size steps down from 10 pt: 9.5, 9, 8.5, 8,
        // never below 8. If 8 pt still does not fit, the stamp goes under its label at 10 pt, and
        // the row grows to at least 6.6 mm plus a line plus 1.2.
        for (double punkt = 10; punkt >= 8 && xZeit + breite(zeit, fZeit) > kVorKurse; punkt -= 0.5)
            fZeit = schrift(std::max(punkt - 0.5, 8.0));
        const bool daneben = xZeit + breite(zeit, fZeit) <= kVorKurse;
        double hoehe = 11.9;
        if (!daneben)
            hoehe = std::max(hoehe, 6.6 + zeilenhoehe(f) + 1.2);
        platz(hoehe);
        const double y = y_;
        p_.setPen(Qt::black);
        schreibe(0, y + 1.1, label, f);
        if (daneben)
            schreibe(xZeit, y + 1.1 + (metrik(f).ascent() - metrik(fZeit).ascent()) / k_, zeit, fZeit);
        else
            schreibe(0, y + 6.6, zeit, f);

        const struct {
            double oben;
            const char* titel;
            const std::array<QString, 6>* werte;
            const QString* summe;
            const char* fussnote;
        } reihen[] = {{1.3, "Kurse", &s.AnzK, &s.AnzK_Summe, "1)"}, {6.6, "Wochenstd.", &s.AnzS, &s.AnzS_Summe, "2)"}};
        for (const auto& r : reihen) {
            const double oben = y + r.oben;
            schreibe(65, oben, QString::fromLatin1(r.titel), fett);
            for (int i = 0; i < 6; ++i)
                schreibe(kZahlBox[i] + kZahlBoxBreite / 2, oben, (*r.werte)[i], f, Ausrichtung::Mitte);
            schreibe(kSummeRechts, oben, *r.summe, fett, Ausrichtung::Rechts);
            schreibe(kSummeRechts + 0.3, oben - 0.4, QString::fromLatin1(r.fussnote), klein);
        }
        y_ = y + hoehe;
    }

    // A heading (10 pt) with lines below it (8 pt) that flow onto the next
    // page line by line; the heading stays with the first line.
    void textblock(const QString& ueberschrift, const QStringList& texte, double mindesthoehe, double abstand)
    {
        const QFont fKopf = schrift(10);
        const QFont f = schrift(8);
        const double lhKopf = zeilenhoehe(fKopf) + 0.4;
        const double lh = zeilenhoehe(f);
        std::vector<QString> zeilen;
        for (const QString& t : texte)
            for (QString& z : umbrechen(t, f, kBreite))
                zeilen.push_back(std::move(z));

        // The room requested covers the heading and the first line only, so they stay together.
        // Later lines break one at a time through neueSeite, and the heading is not repeated.
        platz(lhKopf + (zeilen.empty() ? 0 : lh));
        const double oben = y_;
        bool seitenwechsel = false;
        p_.setPen(Qt::black);
        schreibe(0, y_, ueberschrift, fKopf);
        y_ += lhKopf;
        for (const QString& z : zeilen) {
            if (y_ + lh > kKoerper + 1e-6) {
                neueSeite();
                seitenwechsel = true;
            }
            schreibe(0, y_, z, f);
            y_ += lh;
        }
        y_ += abstand;
        // A short block keeps its nominal height, as far as the page goes.
        if (!seitenwechsel)
            y_ = std::max(y_, std::min(oben + mindesthoehe, kKoerper));
    }

    void warnung(const QString& text)
    {
        const QFont f = schrift(10, true);
        // An empty warning (ErrCnt 0) still takes at least 9.3 mm; schreibe only skips drawing it.
        const double hoehe = std::max(9.3, zeilenhoehe(f) + 2);
        platz(hoehe);
        p_.setPen(Qt::black);
        schreibe(0, y_, text, f);
        y_ += hoehe;
    }

    // The counseling teacher's line; kept together on one page. A long
    // name moves its label to the left and wraps before the date.
    void beratung(const TBelegSchueler& s)
    {
        const QFont f = schrift(10);
        const double lh = zeilenhoehe(f);
        const QString lehrerLabel = QStringLiteral("Beratungslehrer: ");
        const double labelBreite = breite(lehrerLabel, f);
        const double grenze = 92.3; // where the date's label begins, less a gap
        double xLabel = 22.5;
        double xWert = std::max(50.3, xLabel + labelBreite);
        const double wertBreite = breite(s.Beratungslehrer, f);
        // Example: a label of 30 mm and a name of 50 mm give xWert = max(50.3, 52.5) = 52.5, and
        // 102.5 > 92.3. xLabel then becomes clamp(92.3 − 80, 0, 22.5) = 12.3 and xWert 42.3; a
        // name that still does not fit wraps at the width left.
        if (xWert + wertBreite > grenze) {
            xLabel = std::clamp(grenze - labelBreite - wertBreite, 0.0, xLabel);
            xWert = xLabel + labelBreite;
        }
        const std::vector<QString> lehrer = umbrechen(s.Beratungslehrer, f, grenze - xWert + 0.05);
        // At least 17.2 mm; the rule across the top is 87.3 mm long, the length of the left
        // signature line.
        const double hoehe = std::max(17.2, 0.8 + lh * static_cast<double>(lehrer.size()) + 2);
        platz(hoehe);
        const double y = y_;
        strich(0, y, 87.3, y, kStrichDuenn);
        p_.setPen(Qt::black);
        const double oben = y + 0.8;
        schreibe(xLabel, oben, lehrerLabel, f);
        double zy = oben;
        for (const QString& z : lehrer) {
            schreibe(xWert, zy, z, f);
            zy += lh;
        }
        const QString datumLabel = QStringLiteral("Beraten am: ");
        schreibe(95.3, oben, datumLabel, f);
        schreibe(std::max(115.1, 95.3 + breite(datumLabel, f)), oben, DatumText(s.DatumBeratung), f);
        y_ = y + hoehe;
    }

    // The two signature lines; kept together on one page.
    void unterschriften(const TBelegSchueler& s)
    {
        const QFont f = schrift(10);
        // The signature lines sit 10.6 mm below the block's top, with their captions 0.8 mm under
        // them; the height covers both.
        const double hoehe = 10.6 + 1 + zeilenhoehe(f);
        platz(hoehe);
        const double y = y_ + 10.6;
        strich(0.5, y, 0.5 + 87.3, y, kStrichDuenn);
        // Two lines, each 87.3 mm long, start at 0.5 and 95.3 mm, and each caption is centred
        // under its line.
        strich(95.3, y, 95.3 + 87.3, y, kStrichDuenn);
        p_.setPen(Qt::black);
        schreibe(0.5 + 87.3 / 2, y + 0.8, UnterschriftSchueler(s.Geschlecht), f, Ausrichtung::Mitte);
        schreibe(95.3 + 87.3 / 2, y + 0.8, QStringLiteral("Unterschrift eines Erziehungsberechtigten"), f,
                 Ausrichtung::Mitte);
        y_ += hoehe;
    }

    QPagedPaintDevice& geraet_;
    QPainter& p_;
    QDateTime druckzeit_;
    double k_; // device units per millimetre
    double y_ = 0;
    // The first page exists before anything is painted, so counting starts at 1.
    int seiten_ = 1;
};

} // namespace

QPageLayout BeratungsbogenSeitenlayout()
{
    // Margins left 15, top 10, right 10, bottom 5 mm; kBreite and kSeitenhoehe are derived from
    // these.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 10, 10, 5),
                       QPageLayout::Millimeter);
}

QString BeratungsbogenSchriftart()
{
    return QStringLiteral("DejaVu Sans");
}

int BeratungsbogenZeichnen(QPagedPaintDevice& geraet, const TBeratungsbogen& bogen, const QDateTime& druckzeit)
{
    geraet.setPageLayout(BeratungsbogenSeitenlayout());
    QPainter p;
    // 0 can only mean the painter failed, since a painted run always has at least one page.
    if (!p.begin(&geraet))
        return 0;
    BogenMaler maler(geraet, p, druckzeit);
    bool erster = true;
    for (const TBelegSchueler& s : bogen.Schueler) {
        maler.schueler(bogen, s, erster);
        erster = false;
    }
    maler.abschliessen();
    p.end();
    return maler.seiten();
}

QFont BeratungsbogenSchrift(double punkt, bool fett)
{
    QFont f(BeratungsbogenSchriftart());
    f.setPointSizeF(punkt);
    f.setBold(fett);
    // Asks Qt to skip complex text shaping where the font allows.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

QString BeratungsbogenAlsPdf(const QString& pfad, const TBeratungsbogen& bogen, const QDateTime& druckzeit)
{
    QPdfWriter pdf(pfad);
    pdf.setResolution(600);
    pdf.setCreator(QStringLiteral("Mivo"));
    if (!bogen.Schueler.empty()) {
        const TBelegSchueler& s = bogen.Schueler.front();
        // The document title names only the first student, even when the sheet holds a whole
        // class.
        pdf.setTitle(Bogentitel(bogen.Schule.Beratungshalbjahr) + QLatin1Char(' ') + Schuelerzeile(s.Name, s.Vorname));
    }
    // An empty string means success; otherwise the German message is returned to the caller.
    if (BeratungsbogenZeichnen(pdf, bogen, druckzeit) == 0)
        return QStringLiteral("Die PDF-Datei \"%1\" kann nicht geschrieben werden.").arg(pfad);
    return {};
}

} // namespace mivo
