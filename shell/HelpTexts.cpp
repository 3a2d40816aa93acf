/*
 * Holds the program's Swedish help texts as file-scope constants and hands them out by the object
 * name of the control that asks. text() is the single lookup for these constants. markingLines()
 * gives the short guide to marking by mouse as separate lines rather than as one text. The texts
 * carry no markup: paragraphs are separated by an empty line, and many texts begin with an
 * upper-case heading line.
 */
#include "shell/HelpTexts.h"

namespace helptexts {

namespace {

// Key "Information": seven numbered steps, from reading the start lists through ranking, winner
// counts, ABCD conditions and construction to the other conditions and using the finished system.
// Each step is a heading line followed by one paragraph, with an empty line between steps.
const QString kInformation = QStringLiteral(
    "KOMMA IGÅNG\n"
    "\n"
    "1. Hämta startlistorna\n"
    "Klicka på \"Startlistor, ram och rank\". Öppna spelsidan för omgången i webbläsaren, markera "
    "hela sidan (Ctrl+A), kopiera den (Ctrl+C) och klicka sedan på \"Läs in startlistor\" i "
    "startlisterutan. Programmet läser in hästar, kuskar, odds, trender, streck och strukna hästar i "
    "alla sju avdelningar.\n"
    "\n"
    "2. Välj hästar och ge dem rank\n"
    "Varje avdelning har fyra kolumner A, B, C och D i huvudrutan. Klicka i kolumnen för den rank du "
    "vill ge hästen, på hästens rad. Ett nytt klick i samma ruta tar bort ranken, ett klick i en "
    "annan kolumn flyttar hästen till den ranken. Du kan också ranka i startlisterutan och i "
    "grafikrutan, och markera flera hästar på en gång med musen.\n"
    "\n"
    "3. Antal vinnare\n"
    "Under ranken finns rutorna för antal vinnare. Grönt betyder att rader där just så många "
    "avdelningar vinns av en A-, B-, C- eller D-häst är tillåtna, rött att de tas bort. Vita rutor "
    "kan inte väljas eftersom så många avdelningar inte har någon häst med den ranken.\n"
    "\n"
    "4. ABCD-villkor och ABCD-kombinationer\n"
    "Till höger visas alla ABCD-kombinationer som har rader. Klicka på en rad för att ta bort den "
    "kombinationen (\"Nej\"), klicka igen för att ta tillbaka den. Med ABCD-villkoren väljer du "
    "bokstäver i avdelningarna och bestämmer hur många träffar en rad får ha.\n"
    "\n"
    "5. Konstruera systemet\n"
    "Klicka på \"Flerkupongsystem\" för att få systemet uppdelat på kuponger, eller på \"Smart "
    "reducering\" för ett system med varierande reducering. Antal rader, kuponger och priset visas "
    "under \"System\".\n"
    "\n"
    "6. Övriga villkor\n"
    "Med knapparna under \"Övriga villkor\" kan du sätta villkor på startnummer och kuskar, "
    "poängvillkor, utdelningsintervall och villkor på par, trissar och udda nummer. Ett villkor "
    "gäller bara när rutan \"aktiv\" bredvid knappen är ikryssad.\n"
    "\n"
    "7. Använda systemet\n"
    "\"Se kup.\" visar kupongerna, \"Text\" visar systemet som text, \"Papper PDF\" skriver ut det, "
    "\"Fylla i kuponger\" skriver på spelbolagets papperskuponger och \"ATG-fil\" tillverkar en fil "
    "för inlämning. Spara systemet med \"Spara system\" och hämta det igen med \"Hämta system\". "
    "Efter loppen rättar du systemet med \"Rätta\".\n");

// Key "InfoR": two headed sections. The first covers the multi-coupon system, which removes
// unlikely combinations and packs the rows that remain. The second covers smart reduction, which
// the text describes as drawing rows at random, weighted by the horses' points.
const QString kInfoR = QStringLiteral(
    "FLERKUPONGSYSTEM\n"
    "Ett flerkupongsystem utgår från ett enkelkupongsystem med alla markerade hästar. Med ranken A, "
    "B, C och D och kraven på raderna tas osannolika kombinationer bort. De rader som blir kvar "
    "packas på så få kuponger som möjligt. Ett sådant system kallas reducerat hos spelbolaget, men "
    "det är hela tiden du som bestämmer vilka rader som tas bort.\n"
    "\n"
    "SMART REDUCERING\n"
    "Vid smart, varierande reducering väljer programmet rader slumpvis bland de rader som uppfyller "
    "dina villkor. Hästarnas poäng styr hur ofta de kommer med. Samma slumpkod ger samma rader igen. "
    "Raderna lämnas in som enkelrader eller packas på kuponger.\n");

// Key "Infodiv": one paragraph for each of three row counts, with no heading line.
const QString kInfodiv = QStringLiteral(
    "Antal rader i ramen: alla markerade hästar på en kupong, det vill säga produkten av antalet "
    "rankade hästar i de sju avdelningarna.\n"
    "\n"
    "Antal ABCD-rader: de rader som blir kvar när antal vinnare, ABCD-villkoren och de borttagna "
    "ABCD-kombinationerna har räknats bort.\n"
    "\n"
    "Antal rader oreduc.: raderna i det konstruerade flerkupongsystemet innan det reduceras med "
    "övriga villkor.\n");

// Key "InfoABCD": how a line of the ABCD class list reads, with 4 2 1 0 as its example. It also
// covers how clicking and "Nej på alla" remove and restore classes.
const QString kInfoABCD = QStringLiteral(
    "Varje rad i listan är en klass av ABCD-kombinationer: hur många avdelningar som vinns av en A-, "
    "B-, C- och D-häst, till exempel 4 2 1 0. Bredvid står antalet rader i klassen och hur stor del "
    "av dem som är kvar.\n"
    "\n"
    "Klicka på en rad för att ta bort klassen (\"Nej\"). Klicka en gång till för att ta tillbaka "
    "den. \"Nej på alla\" tar bort alla klasser på en gång, så att du sedan kan klicka tillbaka de "
    "klasser du vill spela.\n");

// Key "Infolistlege": the per-leg start-list boxes and the two pixel offsets that place them. The
// text gives 1 to 200 as the range to type and says a new value applies from the next box shown.
const QString kInfolistlege = QStringLiteral(
    "Knapparna \"Avd 1\" till \"Avd 7\" visar startlistan för en avdelning i en egen liten ruta "
    "bredvid huvudrutan. Rutorna visar startnummer, namn, kusk, odds och streck.\n"
    "\n"
    "Var rutorna hamnar bestäms av två värden, räknade i bildpunkter från huvudrutans övre vänstra "
    "hörn: \"Höjdled\" och \"Sidled\". Skriv ett tal från 1 till 200. Det nya värdet gäller nästa "
    "gång en ruta visas. Klicka på \"Spara\" för att behålla värdena till nästa gång programmet "
    "startas.\n");

// Key "Infografik": the three series of the graphics window, and that the choices are saved when
// the program closes.
const QString kInfografik = QStringLiteral(
    "Grafikrutan jämför systemets fördelning av rader på hästarna med spelarnas streckfördelning i "
    "varje avdelning.\n"
    "\n"
    "Tre serier kan visas: streckfördelningen (procent), flerkupongsystemets andel och den smarta "
    "reduceringens andel. Kryssa i de serier du vill se. Färgerna kan ändras. Dina val sparas när "
    "programmet stängs och gäller nästa gång.\n");

// Key "InfoChans": the points conditions. It covers points of 0 to 100 per horse, the limits on a
// row's sum and product, the Krav and Ta bort modes, the count of 100 conditions, and what each
// fill button does.
const QString kInfoChans = QStringLiteral(
    "POÄNGVILLKOR\n"
    "\n"
    "Ge varje häst ett poängtal från 0 till 100 i rutorna. En rads poängsumma är summan av de sju "
    "hästarnas poäng, och poängprodukten är produkten av dem.\n"
    "\n"
    "För summan och för produkten anger du ett lägsta och ett högsta värde. Med \"Krav\" behålls "
    "bara de rader som ligger inom gränserna, med \"Ta bort\" tas de raderna bort.\n"
    "\n"
    "Det finns 100 poängvillkor. Ett villkor används bara när det är \"aktiv\".\n"
    "\n"
    "Knapparna fyller i poängen åt dig: \"V75 - %\" tar spelarnas streck, \"Ranken i datarutan\" ger "
    "hästarna poäng efter deras plats i startlisterutan, \"Nr\" ger startnumret, \"100\" räknar om "
    "poängen så att varje avdelning får summan 100, och \"Ångra\" tar tillbaka den senaste "
    "ifyllningen.\n");

// Key "Rettningsinfo": grading, including reserves for scratched horses and payouts for 7, 6 and 5
// correct. It ends with a note to check the coupons by hand when several horses in a leg, or the
// reserves themselves, are scratched.
const QString kRettningsinfo = QStringLiteral(
    "RÄTTNING\n"
    "\n"
    "Markera vinnaren i varje avdelning, och de hästar som har strukits.\n"
    "\n"
    "En struken häst ersätts av en reserv. Spelbolagets reservordning används om du inte har valt "
    "egna reserver. Du kan också ange fasta reserver för varje avdelning.\n"
    "\n"
    "Skriv in utdelningen för 7, 6 och 5 rätt så räknas vinsten ut.\n"
    "\n"
    "Om flera hästar är strukna i samma avdelning, eller om reserverna själva är strukna, bör du "
    "kontrollera kupongerna för hand.\n");

// Key "Reservinfo": one paragraph per reserve mode, each headed by its letter in parentheses: -,
// F, V and L.
const QString kReservinfo = QStringLiteral(
    "RESERVER\n"
    "\n"
    "Inga reserver (-): en struken häst ersätts enligt spelbolagets reservordning.\n"
    "\n"
    "Fasta reserver (F): du väljer en första och en andra reserv i varje avdelning.\n"
    "\n"
    "Vald ordning (V): du bestämmer själv i vilken ordning hästarna i avdelningen ska användas som "
    "reserver.\n"
    "\n"
    "Närmast lägre (L): den struknas plats tas av hästen med närmast lägre rank.\n");

// Key "txtInfo", with a lower-case t that the lookup matches exactly: the text window, and the
// text's limit of 100 coupons per saved file.
const QString kTxtInfo = QStringLiteral(
    "TEXTRUTAN\n"
    "\n"
    "Här visas systemet som text. Du kan markera texten och kopiera den till andra program, eller "
    "spara den som en textfil. En fil rymmer högst 100 kuponger; ett större system sparas i flera "
    "filer.\n"
    "\n"
    "Du kan också läsa in vilken textfil som helst för att titta på den.\n");

// Key "InfoOmHemtning": five numbered copy-and-paste steps for reading the start lists, followed
// by what is read and what to try when reading fails.
const QString kInfoOmHemtning = QStringLiteral(
    "HÄMTNING AV STARTLISTOR\n"
    "\n"
    "1. Öppna spelbolagets spelsida för omgången i din webbläsare.\n"
    "2. Vänta tills sidan har laddats helt, med alla sju avdelningar.\n"
    "3. Klicka någonstans på sidan och markera allt med Ctrl+A.\n"
    "4. Kopiera med Ctrl+C.\n"
    "5. Gå tillbaka till programmet och klicka på \"Läs in startlistor\".\n"
    "\n"
    "Programmet läser hästar, kuskar, odds eller trender, streck och strukna hästar. Fungerar det "
    "inte, pröva att visa sidan i en annan vy eller i en annan webbläsare och kopiera igen.\n");

// Key "Infostartnr": the 100 start-number conditions, the red and green count column, and the
// driver table that marks or unmarks all of a driver's horses in the system at once.
const QString kInfostartnr = QStringLiteral(
    "Här finns plats för 100 villkor på startnummer. Klicka på ett startnummer för att markera hästen. "
    "Klicka en gång till för att ta bort markeringen.\n"
    "\n"
    "Kolumnen bredvid markeringarna visar hur många av de markerade hästarna en rad får och inte får "
    "innehålla. Klicka på en siffra för att växla mellan rött (förbjudet) och grönt (tillåtet).\n"
    "\n"
    "Programmet delar upp systemet i enkelrader och tar bort de rader som innehåller ett förbjudet "
    "antal markerade hästar.\n"
    "\n"
    "Om startlistorna har hämtats visas en tabell med kuskarna och deras hästar. Klicka på en kusks "
    "rad för att markera eller avmarkera alla kuskens hästar. Bara hästar som finns med i systemet "
    "berörs.\n");

// Key "InfoUtoka": extending a reduced system. Unlike the other texts, its lines are broken by
// hand, each with a space before the newline, and it has no final newline.
const QString kInfoUtoka = QStringLiteral(
    "Reducerade system kan utökas till fler rader. Innan utökning kan man ändra \n"
    "alla förutsättningar som man vill, till exempel välja andra hästar, andra \n"
    "villkor mm. \n"
    "\n"
    "Alternativet till utökat radantal är separata delsystem. En nackdel då är att \n"
    "samma rad kan finnas i flera delsystem. Med utökning kan man behålla \n"
    "radskillnaden och slipper dublettrader.\n"
    "\n"
    "När man utökar kan man till och med öka radskillnaden men ökningen gäller \n"
    "förstås bara de nya raderna. Minsta radskillnaden kan inte ändras på de rader \n"
    "som redan finns.\n"
    "\n"
    "Vid utökningen jämförs varje ny rad med alla rader som redan finns i systemet. \n"
    "Om radskillnaden är tillräckligt stor till alla tidigare rader blir den nya raden \n"
    "godkänd till systemet.");

// Key "Reducinfo": a reduced system gives no guarantee of seven correct, only a chance of six that
// depends on the row difference.
const QString kReducinfo = QStringLiteral(
    "OM REDUCERING\n"
    "\n"
    "Ett reducerat system ger ingen garanti för sju rätt även om alla vinnare är med bland dina "
    "hästar. Det ger i stället en god chans till sex rätt, beroende på hur stor radskillnaden är.\n"
    "\n"
    "Raderna lämnas in som enkelrader eller packade på kuponger.\n");

// Key "Infoutdelning": the payout interval, with the payout estimated from the public's shares.
const QString kInfoutdelning = QStringLiteral(
    "UTDELNINGSINTERVALL\n"
    "\n"
    "Med utdelningsintervall spelar du bara de rader vars beräknade utdelning ligger mellan ett "
    "lägsta och ett högsta belopp. Utdelningen beräknas från spelarnas streck: rader med många "
    "favoriter ger låg utdelning och tas bort när du sätter ett högt lägsta belopp.\n");

}  // namespace

// Looks the name up in a table built on the first call, mapping names to the constants above.
// Names are matched case-sensitively.
QString text(const QString& objectName) {
    static const QHash<QString, const QString*> kTexts = {
        {QStringLiteral("Information"), &kInformation},
        {QStringLiteral("InfoR"), &kInfoR},
        {QStringLiteral("Infodiv"), &kInfodiv},
        {QStringLiteral("InfoABCD"), &kInfoABCD},
        {QStringLiteral("Infolistlege"), &kInfolistlege},
        {QStringLiteral("Infografik"), &kInfografik},
        {QStringLiteral("InfoChans"), &kInfoChans},
        {QStringLiteral("Rettningsinfo"), &kRettningsinfo},
        {QStringLiteral("Reservinfo"), &kReservinfo},
        {QStringLiteral("txtInfo"), &kTxtInfo},
        {QStringLiteral("InfoOmHemtning"), &kInfoOmHemtning},
        {QStringLiteral("Infostartnr"), &kInfostartnr},
        {QStringLiteral("InfoUtoka"), &kInfoUtoka},
        {QStringLiteral("Reducinfo"), &kReducinfo},
        {QStringLiteral("Infoutdelning"), &kInfoutdelning},
    };
    const auto it = kTexts.find(objectName);
    // An unknown name gives an empty QString. Otherwise **it first takes the stored pointer, then
    // the text it points to.
    return it == kTexts.end() ? QString() : **it;
}

// The guide to marking many horses by dragging: one heading line and numbered steps. The fourth
// line is indented with four spaces because it continues step 2.
QStringList markingLines() {
    return {QStringLiteral("Markera flera hästar på en gång"),
            QStringLiteral("1. Tryck ned musknappen i en rankruta (A, B, C eller D) på en häst."),
            QStringLiteral("2. Håll knappen nedtryckt och dra till en annan häst,"),
            QStringLiteral("    i samma eller en annan avdelning."),
            QStringLiteral("3. Släpp knappen."),
            QStringLiteral("Alla hästar inom rektangeln får den rank du började med."),
            QStringLiteral("Du kan också klicka i rankrutorna en häst i taget.")};
}

}  // namespace helptexts
