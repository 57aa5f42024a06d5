// The WBK message catalog (evening schools and colleges) in catalog order.
// The texts are the program's own and stand exactly as the students see them.
#include "checking/catalogs.h"

namespace mivo {

namespace {

constexpr const char* kEintraege[] = {
    "D_1|B|E|Deutsch muss in EF.1 und EF.2 schriftlich belegt werden.|100",
    "FS_1|B|E|Es muss mindestens eine FS belegt sein und jede belegte FS muss schriftlich sein.|120",
    "FS_2|B|E|Da die gewählte Fremdsprache in der Oberstufe nicht durchgehend angeboten wird, muss entweder zusätzlich eine neu einsetzende Fremdsprache oder eine andere in der Sekundarstufe I begonnene Fremdsprache belegt werden.|140",
    "FS_3|B|E|Eine neu einsetzende Fremdsprache muss mindestens von EF.1 bis Q1.1 belegbar sein.|160",
    "FS_4|I|E|Wurde bisher keine 2. Fremdsprache abschließend nachgewiesen, muss eine neu einsetzende Fremdsprache spätestens beginnend in Q1.1 belegt werden (oder nur FHR möglich).|180",
    "GW_1|B|E|Geschichte/Sozialwissenschaften muss in EF.1 und EF.2 belegt werden.|200",
    "GW_2|B|E|Neben Geschichte/Sozialwissenschaften muss in EF.1 und EF.2 ein weiteres gesellschaftswissenschaftliches Fach belegt werden.|300",
    "RE_1|I|E|Es wurde kein Religionskurs belegt, je nach Vorgabe der Schule kann es notwendig sein, stattdessen Philosophie zu belegen.|380",
    "M_1|B|E|Mathematik muss in EF.1 und EF.2 schriftlich belegt werden.|400",
    "NW_1|B|E|Mindestens ein Fach aus PH, BI, CH muss in EF.1 und EF.2 belegt werden.|500",
    "NW_2|B|E|Mindestens zwei der Fächer PH, BI, CH, IF müssen in EF.1 und EF.2 belegt werden.|600",
    "VF_1|B|E|In EF.1 und EF.2 dürfen jeweils maximal 2 Vertiefungskurse belegt werden.|700",
    "ANZ_1_KL|B|E|In EF.1 und EF.2 müssen jeweils mindestens 7 Fächer/Kurse belegt werden. Bei der Kurszählung werden Vertiefungskurse nicht mitgezählt.|800",
    "ANZ_1_AG|B|E|In EF.1 und EF.2 müssen jeweils mindestens 5 Fächer/Kurse belegt werden. Bei der Kurszählung werden Vertiefungskurse nicht mitgezählt.|800",
    "ANZ_2_KL|B|E|In EF.1 und EF.2 müssen jeweils mindestens 30 Kursstunden belegt werden. Dabei können maximal zwei Vertiefungskurse gewählt werden.|900",
    "ANZ_2_AG|B|E|In EF.1 und EF.2 müssen jeweils mindestens 20 Kursstunden belegt werden. Dabei können maximal zwei Vertiefungskurse gewählt werden.|900",
    "D_10|B|G|Deutsch muss von EF.1 bis Q2.2 belegt werden.|100",
    "D_11|B|G|Deutsch muss als 3. Abiturfach von Q1.1 bis Q2.2 schriftlich belegt werden.|110",
    "D_12|B|G|Deutsch muss als 4. Abiturfach von Q1.1 bis Q2.1 schriftlich belegt werden.|120",
    "D_13|S|G|Deutsch muss von Q1.1 bis Q1.2 schriftlich belegt werden.|130",
    "FS_10|B|G|Mindestens eine Fremdsprache muss von Q1.1 bis Q2.2 durchgehend belegt werden.|200",
    "FS_11|B|G|Eine neueinsetzende Fremdsprache kann nur als Grundkurs belegt werden.|210",
    "FS_12|B|G|Eine Fremdsprache muss als 3. Abiturfach von Q1.1 bis Q2.2 schriftlich belegt werden.|220",
    "FS_13|B|G|Eine Fremdsprache muss als 4. Abiturfach von Q1.1 bis Q2.1 schriftlich belegt werden.|230",
    "FS_14|S|G|Wenn die 1. Fremdsprache kein Abiturfach ist, muss sie von Q1.1 bis Q1.2 schriftlich belegt werden.|240",
    "FS_15|B|G|Es wurde bisher weder eine Einf. in eine 2. Fremdspr. nachgewiesen noch ist die Belegungsverpflichtung für die Einführung in eine 2. Fremdspr. erfüllt (oder nur FHR möglich).|250",
    "FS_16|B|G|Es wurde bisher keine 2. Fremdsprache abschließend nachgewiesen. Diese muss spätestens beginnend in Q1.1 belegt werden (oder nur FHR möglich).|260",
    "ANZ_AGF1_A|B|G|Mindestens Deutsch und 1. Fremdsprache müssen durchgehend von Q1.1 bis Q2.2 belegt sein.|300",
    "ANZ_AGF1_B|B|G|Mindestens ein Fach aus Aufgabenfeld 1 muss von Q1.1 bis mindestens Q2.1 schriftlich belegt werden.|310",
    "ABI_10|B|G|Das Fach \"%s\" kann nicht Abiturfach sein, da es nicht in der E-Phase belegt wurde.|400",
    "SW_RE_10|B|G|Eine Gesellschaftswissenschaft muss von Q1.1 bis Q2.2 durchgehend belegt werden ODER In einer Gesellschaftswissenschaft und in Religionslehre müssen in der Q-Phase je zwei Kurse in zwei aufeinander folgenden Semestern belegt werden.|500",
    "SW_RE_11|B|G|Mindestens eine Gesellschaftswissenschaft ODER Religionslehre muss in Q1.1 bis Q2.2 durchgehend belegt UND von Q1.1 bis wenigstens Q2.1 schriftlich belegt werden.|510",
    "SW_RE_12|B|G|Mindestens ein Fach aus Aufgabenfeld II ODER Religionslehre muss von Q1.1 bis wenigstens Q2.1 schriftlich belegt werden.|520",
    "M_10|B|G|Mathematik muss von EF.1 bis Q2.2 belegt werden.|600",
    "M_11|B|G|Mathematik muss als 3. Abiturfach von Q1.1 bis Q2.2 schriftlich belegt werden.|610",
    "M_12|B|G|Mathematik muss als 4. Abiturfach von Q1.1 bis Q2.1 schriftlich belegt werden.|620",
    "M_13|S|G|Mathematik muss von Q1.1 bis Q1.2 schriftlich belegt werden.|630",
    "NW_10|B|G|Mindestens eine klassische Naturwissenschaft (Physik, Biologie, Chemie) muss in Q1.1 bis Q2.2 in zwei aufeinander folgenden Semestern belegt werden.|700",
    "M_NW_10|B|G|Mindestens ein Fach aus Aufgabenfeld III muss von Q1.1 bis wenigstens Q2.1 schriftlich belegt werden.|800",
    "PF_10|B|G|In der Einführungsphase können keine Projektkurse belegt werden.|1300",
    "PF_11|B|G|In der Qualifikationsphase kann maximal ein Projektkurs belegt werden.|1310",
    "PF_12|B|G|Projektkurse können nur dann belegt werden, wenn gleichzeitig oder maximal zwei Semester vorher auch das Leitfach im gleichem Umfang belegt wurde.|1330",
    "PF_13|B|G|Ein Projektkurs kann nur belegt werden, wenn in der Qualifikationsphase auch sein Leitfach zwei Halbjahre lang belegt wurde.|1340",
    "PF_14|B|G|Projektkurse müssen in zwei aufeinanderfolgenden Halbjahren belegt werden.|1350",
    "PF_LEITFACH|B|G|Der Projetkurs \"%s\" hat kein 1. Leitfach|1320",
    "LK_10|B|G|In der Qualifikationsphase müssen zwei Fächer durchgehend in Leistungskursen belegt werden.|1100",
    "LK_11|B|G|Es dürfen nicht mehr als zwei Fächer als Leistungskurse belegt werden.|1100",
    "GKS_10_KL|B|G|In der Qualifikationsphase sind pro Halbjahr mindestens 5 Fächer in Grundkursen zu wählen. Bei der Kurszählung werden Vertiefungskurse nicht mitgezählt.|1110",
    "GKS_11_KL|B|E|In der Qualifikationsphase müssen pro Halbjahr mindestens 30 Kursstunden belegt werden. Dabei können maximal zwei Vertiefungskurse gewählt werden.|1120",
    "GKS_10_AG|B|G|In der Qualifikationsphase sind pro Halbjahr mindestens 3 Fächer in Grundkursen zu wählen. Bei der Kurszählung werden Vertiefungskurse nicht mitgezählt.|1130",
    "GKS_11_AG|B|E|In der Qualifikationsphase müssen pro Halbjahr mindestens 20 Kursstunden belegt werden. Dabei können maximal zwei Vertiefungskurse gewählt werden.|1140",
    "VF_10|B|G|In der Qualifikationsphase können pro Semester maximal zwei Vertiefungskurse belegt werden.|1200",
    "ANZ_KL_1|B|G|In der Qualifikationsphase müssen zwischen 28 und 34 anrechenbare Kurse belegt werden. Dabei werden Vertiefungskurse nicht mitgezählt.|1250",
    "ANZ_KL_2|I|G|In der Qualifikationsphase wurden mehr als 34 Kurse belegt, es können aber nur max. 34 Kurse gewertet werden (Vertiefungskurse werden nicht mitgezählt).|1260",
    "ANZ_AG|B|G|In der Qualifikationsphase müssen zwischen 16 und 24 anrechenbare Kurse belegt werden. Dabei werden Vertiefungskurse nicht mitgezählt.|1260",
    "AGF1_SUMME|B|G|Im Aufgabenfeld I müssen mindestens 24 Sem.-WStd. in der Q-Phase belegt werden.|1300",
    "AGF2_SUMME|B|G|Im Aufgabenfeld II müssen mindestens 16 Sem.-WStd. in der Q-Phase belegt werden.|1310",
    "AGF3_SUMME|B|G|Im Aufgabenfeld III müssen mindestens 22 Sem.-WStd. in der Q-Phase belegt werden.|1320",
    "LK1_10|B|G|Erstes Abiturfach nicht eindeutig identifizierbar.|1400",
    "LK1_11|B|G|Das erste Leistungskursfach muss Deutsch oder eine fortgeführte Fremdsprache oder Mathematik oder eine Naturwissenschaft sein.|1410",
    "ABIF_10|B|G|Die Abiturfächer müssen alle drei Aufgabenfelder abdecken. Insgesamt sind vier Abiturfächer zu belegen.|1420",
    "ABIF_11|B|G|Unter den vier Abiturfächern müssen zwei der Fächer Deutsch, Mathematik oder Fremdsprache sein.|1420",
    "ABIF_12|B|G|Religionslehre und Sport dürfen nicht gleichzeitig Abiturfächer sein.|1430",
    "ABIF_13|B|G|Sport kann nur als 2. Abiturfach gewählt werden.|1440",
    "ABIF_14|S|G|In Q2.2 muss das 3.Abiturfach schriftlich belegt sein.|1450",
};

} // namespace

// The catalog is a view of fixed, static data. Nothing is parsed here, and splitting each entry at
// '|' is left to the reader of the span.
std::span<const char* const> WbkKatalog()
{
    // The array converts to a span over its own static storage, so the view stays valid for the
    // whole program and copies no strings. Adding or removing an entry changes the span's length
    // with no further change here. The order of the entries is kept as written, so a reader that
    // walks the span sees catalog order.
    return kEintraege;
}

} // namespace mivo
