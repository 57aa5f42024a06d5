#include "store/csvdatei.h"

#include <QFile>
#include <QStringDecoder>

#include <csv.h>

#include <array>
#include <memory>

namespace mivo {

namespace {

// Windows-1252 where it differs from Latin-1 (0x80 to 0x9F); 0 = unused.
// Used only when Qt was built without ICU and cannot decode it itself.
constexpr std::array<char16_t, 32> kCp1252Oben = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

QString cp1252(const QByteArray& bytes)
{
    QStringDecoder icu("windows-1252");
    if (icu.isValid())
        return icu.decode(bytes);
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        const char16_t u = b >= 0x80 && b < 0xA0 ? kCp1252Oben[b - 0x80] : char16_t(b);
        text.append(QChar(u ? u : 0xFFFD));
    }
    return text;
}

// What libcsv hands to its two callbacks.
struct Sammler {
    std::vector<std::pair<int, std::vector<QByteArray>>> saetze;
    std::vector<QByteArray> felder;
    int zeile = 1; // the line being read
    int satzBeginn = 0; // line of the record's first field; 0 = none yet
};

void feldEnde(void* daten, size_t laenge, void* ziel)
{
    auto* s = static_cast<Sammler*>(ziel);
    if (s->satzBeginn == 0)
        s->satzBeginn = s->zeile;
    s->felder.emplace_back(static_cast<const char*>(daten), static_cast<qsizetype>(laenge));
}

void satzEnde(int, void* ziel)
{
    auto* s = static_cast<Sammler*>(ziel);
    // libcsv reports a record for a line of blanks; a spreadsheet writes
    // ";;;" for a row it holds nothing in. Neither is a row of data.
    bool leer = true;
    for (const QByteArray& f : s->felder)
        leer = leer && f.trimmed().isEmpty();
    if (!leer)
        s->saetze.emplace_back(s->satzBeginn, std::move(s->felder));
    s->felder.clear();
    s->satzBeginn = 0;
}

struct ParserFrei {
    void operator()(csv_parser* p) const
    {
        csv_free(p);
        delete p;
    }
};

} // namespace

char CsvTrenner(const QByteArray& ersteZeile)
{
    int semikolon = 0, komma = 0;
    bool inAnfuehrung = false;
    for (const char c : ersteZeile) {
        if (c == '"')
            inAnfuehrung = !inAnfuehrung;
        else if (!inAnfuehrung && c == ';')
            ++semikolon;
        else if (!inAnfuehrung && c == ',')
            ++komma;
    }
    return komma > semikolon ? ',' : ';';
}

std::optional<int> CsvTabelle::spalte(const QString& name) const
{
    for (int i = 0; i < kopf.size(); ++i)
        if (kopf[i].trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return std::nullopt;
}

QString CsvTabelle::feld(const CsvZeile& z, const QString& name) const
{
    const auto i = spalte(name);
    if (!i || *i >= z.felder.size())
        return {};
    return z.felder[*i].trimmed();
}

CsvTabelle CsvLesen(const QByteArray& roh)
{
    // The byte-order mark would otherwise stick to the first header name.
    const QByteArray bytes = roh.startsWith("\xEF\xBB\xBF") ? roh.mid(3) : roh;
    // Decide the encoding for the whole file, then decode every field alike.
    QStringDecoder probe(QStringDecoder::Utf8);
    const QString probeText = probe.decode(bytes); // decode() is lazy: the text must be made
    const bool istUtf8 = !probe.hasError();
    const auto text = [istUtf8](const QByteArray& b) { return istUtf8 ? QString::fromUtf8(b) : cp1252(b); };

    CsvTabelle tabelle;
    const qsizetype zeilenEnde = bytes.indexOf('\n');
    const char trenner = CsvTrenner(zeilenEnde < 0 ? bytes : bytes.left(zeilenEnde));
    tabelle.trenner = QLatin1Char(trenner);

    std::unique_ptr<csv_parser, ParserFrei> parser(new csv_parser);
    if (csv_init(parser.get(), CSV_STRICT | CSV_STRICT_FINI) != 0)
        throw CsvFehler(QStringLiteral("Der CSV-Leser konnte nicht gestartet werden."));
    csv_set_delim(parser.get(), static_cast<unsigned char>(trenner));

    Sammler sammler;
    // Line by line, so that an error names the line where it happens.
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype ende = bytes.indexOf('\n', pos);
        ende = ende < 0 ? bytes.size() : ende + 1;
        const size_t laenge = static_cast<size_t>(ende - pos);
        if (csv_parse(parser.get(), bytes.constData() + pos, laenge, feldEnde, satzEnde, &sammler) != laenge)
            throw CsvFehler(QStringLiteral("Zeile %1: Die Anführungszeichen sind nicht richtig gesetzt.")
                                .arg(sammler.satzBeginn ? sammler.satzBeginn : sammler.zeile));
        ++sammler.zeile;
        pos = ende;
    }
    if (csv_fini(parser.get(), feldEnde, satzEnde, &sammler) != 0)
        throw CsvFehler(QStringLiteral("Zeile %1: Ein Feld in Anführungszeichen wird nicht geschlossen.")
                            .arg(sammler.satzBeginn ? sammler.satzBeginn : sammler.zeile - 1));

    if (sammler.saetze.empty())
        throw CsvFehler(QStringLiteral("Die CSV-Datei ist leer."));
    for (const QByteArray& f : sammler.saetze.front().second)
        tabelle.kopf << text(f).trimmed();
    for (size_t i = 1; i < sammler.saetze.size(); ++i) {
        CsvZeile z;
        z.zeile = sammler.saetze[i].first;
        for (const QByteArray& f : sammler.saetze[i].second)
            z.felder << text(f);
        tabelle.zeilen.push_back(std::move(z));
    }
    return tabelle;
}

CsvTabelle CsvDateiLesen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        throw CsvFehler(
            QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2").arg(pfad, datei.errorString()));
    return CsvLesen(datei.readAll());
}

} // namespace mivo
