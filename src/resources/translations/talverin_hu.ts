<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en">
<context>
    <name>ConcordanceModel</name>
    <message>
        <source>Root</source>
        <translation>Gyökér</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>%1 is too large for the editor (%2 bytes; at most %3)</source>
        <translation>%1 túl nagy a szerkesztőnek (%2 bájt; legfeljebb %3)</translation>
    </message>
    <message>
        <source>Translated files(*.trd)</source>
        <translation>Átírt fájlok (*.trd)</translation>
    </message>
    <message>
        <source>This is not a translated file<byte value="xd"/>
Do you want to continue?</source>
        <translation>Ez nem átírt fájl<byte value="xd"/>
Folytatja?</translation>
    </message>
    <message>
        <source>WARNING!  You are trying open a wrong kind of file</source>
        <translation>FIGYELEM!  Nem megfelelő fajta fájlt próbál megnyitni</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Folytatja?</translation>
    </message>
    <message>
        <source>Input lines will be folded to fit text-box</source>
        <translation>A bemenet sorai tördelve lesznek, hogy elférjenek a szövegmezőben</translation>
    </message>
    <message>
        <source>File/Drive Problem</source>
        <translation>Fájl- vagy meghajtóhiba</translation>
    </message>
    <message>
        <source>Save text on Write-Pads?</source>
        <translation>Menti az írólapok szövegét?</translation>
    </message>
    <message>
        <source>Before Opening a New-File</source>
        <translation>Új fájl nyitása előtt</translation>
    </message>
    <message>
        <source>Do you want to make a backup of your work?</source>
        <translation>Készít biztonsági mentést a munkájáról?</translation>
    </message>
    <message>
        <source>Before Exiting</source>
        <translation>Kilépés előtt</translation>
    </message>
    <message>
        <source>Description of problem: </source>
        <translation>A hiba leírása: </translation>
    </message>
    <message>
        <source>%1 is too large for the editor</source>
        <translation>%1 túl nagy a szerkesztőnek</translation>
    </message>
    <message>
        <source>%1 holds binary data (NUL bytes), not key text</source>
        <translation>%1 bináris adatot (NUL bájtokat) tartalmaz, nem kulcsszöveget</translation>
    </message>
    <message>
        <source>%1: the file changed while it was read</source>
        <translation>%1: a fájl olvasás közben megváltozott</translation>
    </message>
    <message>
        <source>%1: not enough memory to read the file</source>
        <translation>%1: nincs elég memória a fájl beolvasásához</translation>
    </message>
</context>
<context>
    <name>FileFacts</name>
    <message>
        <source>Document</source>
        <translation>Dokumentum</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>ReadOnly</source>
        <translation>Csak olvasható</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Rejtett</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archív</translation>
    </message>
    <message>
        <source>OS/2 16-Bit Application</source>
        <translation>OS/2 16 bites alkalmazás</translation>
    </message>
    <message>
        <source>Win16 Application</source>
        <translation>Win16 alkalmazás</translation>
    </message>
    <message>
        <source>DOS Application</source>
        <translation>DOS alkalmazás</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bájt</translation>
    </message>
</context>
<context>
    <name>FileProblems</name>
    <message>
        <source>File not found: %1</source>
        <translation>A fájl nem található: %1</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 mappa, nem fájl</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 nem közönséges fájl</translation>
    </message>
</context>
<context>
    <name>FindTexts</name>
    <message>
        <source>Waiting ....</source>
        <translation>Várakozás ....</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Keresés...</translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Számlálás...</translation>
    </message>
    <message>
        <source>Text Not Found</source>
        <translation>A szöveg nem található</translation>
    </message>
    <message>
        <source>Text Found at Line: %1</source>
        <translation>Szöveg megtalálva a sorban: %1</translation>
    </message>
    <message>
        <source>Replace-Once at Line %1</source>
        <translation>Egy csere a(z) %1. sorban</translation>
    </message>
    <message>
        <source>Replace-All %1 Times</source>
        <translation>Összes csere: %1 alkalom</translation>
    </message>
    <message>
        <source>Up-count=%1</source>
        <translation>Felfelé=%1</translation>
    </message>
    <message>
        <source>Down-count=%1</source>
        <translation>Lefelé=%1</translation>
    </message>
    <message>
        <source>All-count=%1</source>
        <translation>Összesen=%1</translation>
    </message>
    <message>
        <source>Current Line= %1</source>
        <translation>Aktuális sor= %1</translation>
    </message>
    <message>
        <source>Find What?</source>
        <translation>Mit keres?</translation>
    </message>
    <message>
        <source>Count What?</source>
        <translation>Mit számol?</translation>
    </message>
    <message>
        <source>Replace What?</source>
        <translation>Mit cserél?</translation>
    </message>
    <message>
        <source>Can&apos;t search empty string. Retry?</source>
        <translation>Üres szöveget nem lehet keresni. Újra?</translation>
    </message>
    <message>
        <source>Missing Find String</source>
        <translation>Hiányzik a keresett szöveg</translation>
    </message>
</context>
<context>
    <name>FontInformation</name>
    <message>
        <source> Color has:</source>
        <translation> színösszetétele:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vörös</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zöld</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Kék</translation>
    </message>
    <message>
        <source>FONT NAME: </source>
        <translation>BETŰTÍPUS NEVE: </translation>
    </message>
    <message>
        <source>... is a TrueType font</source>
        <translation>... TrueType betűtípus</translation>
    </message>
    <message>
        <source>... is a fixed pitch font</source>
        <translation>... rögzített szélességű betűtípus</translation>
    </message>
    <message>
        <source>... is a variable pitch font</source>
        <translation>... változó szélességű betűtípus</translation>
    </message>
    <message>
        <source>... is a vector font</source>
        <translation>... vektoros betűtípus</translation>
    </message>
    <message>
        <source>Height= </source>
        <translation>Magasság= </translation>
    </message>
    <message>
        <source>Av char width= </source>
        <translation>Átl. jelszélesség= </translation>
    </message>
    <message>
        <source>Max char width= </source>
        <translation>Max. jelszélesség= </translation>
    </message>
    <message>
        <source>Ascent= </source>
        <translation>Felnyúlás= </translation>
    </message>
    <message>
        <source>Descent= </source>
        <translation>Lenyúlás= </translation>
    </message>
    <message>
        <source>Internal Leading= </source>
        <translation>Belső sorköz= </translation>
    </message>
    <message>
        <source>External Leading= </source>
        <translation>Külső sorköz= </translation>
    </message>
    <message>
        <source>Weight= </source>
        <translation>Vastagság= </translation>
    </message>
    <message>
        <source>First char= </source>
        <translation>Első jel= </translation>
    </message>
    <message>
        <source>Last char= </source>
        <translation>Utolsó jel= </translation>
    </message>
    <message>
        <source>Char </source>
        <translation>Betű</translation>
    </message>
    <message>
        <source>Char Background </source>
        <translation>Betűháttér</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Ú&amp;j</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Megnyitás</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Men&amp;tés</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Nyomtatás</translation>
    </message>
    <message>
        <source>Expo&amp;rt...</source>
        <translation>E&amp;xportálás...</translation>
    </message>
    <message>
        <source>&amp;Translate</source>
        <translation>Átí&amp;rás</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>F&amp;onts</source>
        <translation>Betű&amp;típus</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Igazítás</translation>
    </message>
    <message>
        <source>&amp;Left to Right Justify</source>
        <translation>&amp;Balról jobbra</translation>
    </message>
    <message>
        <source>&amp;Right to Left Justify</source>
        <translation>&amp;Jobbról balra</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Keresés</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Keresés...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Kö&amp;vetkező keresése</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>&amp;Előző keresése</translation>
    </message>
    <message>
        <source>&amp;Count</source>
        <translation>&amp;Számlálás</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Csere</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>&amp;Csere...</translation>
    </message>
    <message>
        <source>Replace &amp;Next</source>
        <translation>&amp;Következő cseréje</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>S&amp;zerkesztés</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>Copy as Unicode Ro&amp;vás</source>
        <translation>Másolás &amp;Unicode rovásként</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>&amp;Kivágás</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Beillesztés</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Select Sc&amp;reen</source>
        <translation>Képe&amp;rnyő kijelölése</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Min&amp;d kijelölése</translation>
    </message>
    <message>
        <source>Unselec&amp;t</source>
        <translation>Kijelölés megs&amp;züntetése</translation>
    </message>
    <message>
        <source>Refresh &amp;Write Pads</source>
        <translation>Íróla&amp;pok frissítése</translation>
    </message>
    <message>
        <source>Capture &amp;Runic Write Pad</source>
        <translation>Rovás írólap le&amp;fényképezése</translation>
    </message>
    <message>
        <source>&amp;Key Board</source>
        <translation>&amp;Billentyűzet</translation>
    </message>
    <message>
        <source>Concord&amp;ance</source>
        <translation>Konk&amp;ordancia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Sú&amp;gó</translation>
    </message>
    <message>
        <source>Help Inde&amp;x</source>
        <translation>&amp;Tartalom</translation>
    </message>
    <message>
        <source>Search &amp;Help</source>
        <translation>&amp;Keresés a súgóban</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>A súgó &amp;használata</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Rendszer</translation>
    </message>
    <message>
        <source>S&amp;unrise</source>
        <translation>&amp;Napkelte</translation>
    </message>
    <message>
        <source>Mo&amp;onrise</source>
        <translation>Hol&amp;dkelte</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Név&amp;jegy</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Fájl megnyitása</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Fájl mentése</translation>
    </message>
    <message>
        <source>Print </source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>WYSWYG Font Select</source>
        <translation>Betűtípus választása (WYSIWYG)</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Átírás</translation>
    </message>
    <message>
        <source>Text Justify Left-To-Right</source>
        <translation>Szöveg balról jobbra</translation>
    </message>
    <message>
        <source>Right-To-Left JustifyText</source>
        <translation>Szöveg jobbról balra</translation>
    </message>
    <message>
        <source>Find Text</source>
        <translation>Szöveg keresése</translation>
    </message>
    <message>
        <source>Count Text Occurances</source>
        <translation>Előfordulások számlálása</translation>
    </message>
    <message>
        <source>Replace Text</source>
        <translation>Szöveg cseréje</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Kijelölt szöveg másolása</translation>
    </message>
    <message>
        <source>Cut Selected Text</source>
        <translation>Kijelölt szöveg kivágása</translation>
    </message>
    <message>
        <source>Paste From Clipboard</source>
        <translation>Beillesztés a vágólapról</translation>
    </message>
    <message>
        <source>Delete Selected Text</source>
        <translation>Kijelölt szöveg törlése</translation>
    </message>
    <message>
        <source>Refresh Write Pads</source>
        <translation>Írólapok frissítése</translation>
    </message>
    <message>
        <source>Show Keyboard Layout</source>
        <translation>Billentyűzetkiosztás</translation>
    </message>
    <message>
        <source>Concordance and Statisistics</source>
        <translation>Konkordancia és statisztika</translation>
    </message>
    <message>
        <source>System Resources</source>
        <translation>Rendszererőforrások</translation>
    </message>
    <message>
        <source>Sunrise/Set Times</source>
        <translation>Napkelte és napnyugta</translation>
    </message>
    <message>
        <source>Moonrise/Set Times</source>
        <translation>Holdkelte és holdnyugta</translation>
    </message>
    <message>
        <source>Capture Runic Write-pad</source>
        <translation>Rovás írólap lefényképezése</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>EDITOR</source>
        <translation>SZERKESZTŐ</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Beszúrás</translation>
    </message>
    <message>
        <source>Runic text picture has been captured</source>
        <translation>A rovás szöveg képe a vágólapra került</translation>
    </message>
    <message>
        <source>MAY PROCEED WITH PASTING</source>
        <translation>MOST BEILLESZTHETI</translation>
    </message>
    <message>
        <source>No recovery copy is kept: another editor keeps one, or %1 cannot be made</source>
        <translation>Nincs helyreállító másolat: egy másik szerkesztő vezeti, vagy a(z) %1 nem hozható létre</translation>
    </message>
    <message>
        <source>Recovery copy not written: %1</source>
        <translation>A helyreállító másolat nem íródott ki: %1</translation>
    </message>
    <message>
        <source>CAPS</source>
        <translation>NAGY</translation>
    </message>
    <message>
        <source>Runic write pad (*.svg *.pdf *.png)</source>
        <translation>Rovás írólap (*.svg *.pdf *.png)</translation>
    </message>
    <message>
        <source>Hungarian write pad (*.svg *.pdf *.png)</source>
        <translation>Magyar írólap (*.svg *.pdf *.png)</translation>
    </message>
    <message>
        <source>Copied as Unicode rovás</source>
        <translation>Unicode rovásként a vágólapra másolva</translation>
    </message>
    <message>
        <source>Not pasted: %1 character(s) without a key, the first %2 on line %3</source>
        <translation>Nincs beillesztve: %1 jelnek nincs billentyűje, az első: %2 a(z) %3. sorban</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportálva: %1</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>Ú&amp;jra</translation>
    </message>
    <message>
        <source>Unicode Rovás Mar&amp;ks</source>
        <translation>Unicode rovás &amp;irányjelek</translation>
    </message>
    <message>
        <source>&amp;No Marks</source>
        <translation>&amp;Nincs jel</translation>
    </message>
    <message>
        <source>Right-to-Left &amp;Marks</source>
        <translation>Jobbról balra &amp;jelek</translation>
    </message>
    <message>
        <source>Right-to-Left &amp;Embedding</source>
        <translation>Jobbról balra &amp;beágyazás</translation>
    </message>
    <message>
        <source>Check &amp;Spelling</source>
        <translation>&amp;Helyesírás-ellenőrzés</translation>
    </message>
    <message>
        <source>Next &amp;Misspelling</source>
        <translation>Következő hibás &amp;szó</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Felvétel a szótárba</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Vágólap</translation>
    </message>
    <message>
        <source>Concordance</source>
        <translation>Konkordancia</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Meghajtók</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fájlok</translation>
    </message>
    <message>
        <source>Find and replace</source>
        <translation>Keresés és csere</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Betűtípusok</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Billentyűzet</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>Moonrise and moonset</source>
        <translation>Holdkelte és holdnyugta</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Kijelölés</translation>
    </message>
    <message>
        <source>Sunrise and sunset</source>
        <translation>Napkelte és napnyugta</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>Time zone and clock</source>
        <translation>Időzóna és óra</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Átírás</translation>
    </message>
    <message>
        <source>Writing direction</source>
        <translation>Írásirány</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Talverin Help</source>
        <translation>Talverin súgó</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Írjon be egy kulcsszót</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Keresett szó:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Tartalom</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>HistogramPicture</name>
    <message>
        <source>Frequency</source>
        <translation>Gyakoriság</translation>
    </message>
</context>
<context>
    <name>InfoFormat</name>
    <message>
        <source> Hrs.</source>
        <translation> óra</translation>
    </message>
    <message>
        <source>Can&apos;t increase more</source>
        <translation>Tovább nem növelhető</translation>
    </message>
    <message>
        <source>Can&apos;t decrease more</source>
        <translation>Tovább nem csökkenthető</translation>
    </message>
    <message>
        <source> Hour(s) </source>
        <translation> óra </translation>
    </message>
    <message>
        <source> Minute(s) &amp; </source>
        <translation> perc és </translation>
    </message>
    <message>
        <source> Seconds</source>
        <translation> másodperc</translation>
    </message>
    <message>
        <source> East of Greenwitch</source>
        <translation> Greenwichtől keletre</translation>
    </message>
    <message>
        <source> Prime Meridian</source>
        <translation> kezdőmeridián</translation>
    </message>
    <message>
        <source> West of Greenwitch</source>
        <translation> Greenwichtől nyugatra</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> perc</translation>
    </message>
    <message>
        <source>Disabled.</source>
        <translation>Kikapcsolva.</translation>
    </message>
    <message>
        <source> ns Every </source>
        <translation> ns minden </translation>
    </message>
    <message>
        <source> ns.</source>
        <translation> ns-ban.</translation>
    </message>
    <message>
        <source> is removable.</source>
        <translation> cserélhető.</translation>
    </message>
    <message>
        <source> is fixed.</source>
        <translation> beépített.</translation>
    </message>
    <message>
        <source> is remote.</source>
        <translation> hálózati.</translation>
    </message>
    <message>
        <source> is CD-ROM.</source>
        <translation> CD-ROM.</translation>
    </message>
    <message>
        <source> is RAM disk.</source>
        <translation> RAM-lemez.</translation>
    </message>
    <message>
        <source> is UNKNOWN.</source>
        <translation> ISMERETLEN.</translation>
    </message>
</context>
<context>
    <name>InputDecoding</name>
    <message>
        <source>1 byte could not be read and was replaced</source>
        <translation>1 bájtot nem sikerült beolvasni, helyettesítve lett</translation>
    </message>
    <message>
        <source>%1 bytes could not be read and were replaced</source>
        <translation>%1 bájtot nem sikerült beolvasni, helyettesítve lettek</translation>
    </message>
    <message>
        <source>the file holds binary data (NUL bytes), not text</source>
        <translation>a fájl bináris adatot (NUL bájtokat) tartalmaz, nem szöveget</translation>
    </message>
</context>
<context>
    <name>InputReader</name>
    <message>
        <source>the file changed while it was read</source>
        <translation>a fájl olvasás közben megváltozott</translation>
    </message>
</context>
<context>
    <name>InputText</name>
    <message>
        <source>Not enough memory to read the file</source>
        <translation>Nincs elég memória a fájl beolvasásához</translation>
    </message>
</context>
<context>
    <name>KeyboardKeys</name>
    <message>
        <source>Bk</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Caps</source>
        <translation>Caps</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Space-Bar</source>
        <translation>Szóköz</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Hm</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Pup</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Pdn</source>
        <translation>PgDn</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>talverin: found no display to open its windows on; talverin-cli does the same work in batch without one (talverin-cli --help)</source>
        <translation>talverin: nincs kijelző, amelyen az ablakai megnyílhatnának; a talverin-cli kijelző nélkül, kötegelve végzi ugyanezt a munkát (talverin-cli --help)</translation>
    </message>
</context>
<context>
    <name>OpenAtStart</name>
    <message>
        <source>%1 was not opened: the unsaved text is on the Write-Pads.<byte value="xd"/>
Use File &gt; Open to add it.</source>
        <translation>%1 nem nyílt meg: a nem mentett szöveg az írólapokon van.<byte value="xd"/>
A Fájl &gt; Megnyitás paranccsal adhatja hozzá.</translation>
    </message>
</context>
<context>
    <name>PadPicture</name>
    <message>
        <source>the name must end in .svg, .pdf or .png</source>
        <translation>a névnek .svg, .pdf vagy .png végződésűnek kell lennie</translation>
    </message>
    <message>
        <source>a picture of %1 x %2 pixels is too large for PNG: use SVG or PDF</source>
        <translation>a %1 x %2 képpontos kép túl nagy PNG-nek: használjon SVG-t vagy PDF-et</translation>
    </message>
</context>
<context>
    <name>PadPrinter</name>
    <message>
        <source>The pad has no picture to print.</source>
        <translation>Az írólapon nincs nyomtatható kép.</translation>
    </message>
    <message>
        <source>The printer could not begin a new sheet.</source>
        <translation>A nyomtató nem tudott új lapot kezdeni.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>A nyomtató nem tudta befejezni a dokumentumot.</translation>
    </message>
</context>
<context>
    <name>PrintChoice</name>
    <message>
        <source> Current Screen-Page #:  </source>
        <translation> Aktuális képernyőoldal:  </translation>
    </message>
    <message>
        <source> Total # of Screen-Pages in Text: </source>
        <translation> Képernyőoldalak száma a szövegben: </translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>No printer is installed.</source>
        <translation>Nincs telepített nyomtató.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>A(z) „%1” fájl nem írható.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be started.</source>
        <translation>A(z) „%1” nyomtató nem indítható.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Description of problem: </source>
        <translation>A hiba leírása: </translation>
    </message>
    <message>
        <source>Printer Problem: </source>
        <translation>Nyomtatóhiba: </translation>
    </message>
    <message>
        <source>Printer Problem</source>
        <translation>Nyomtatóhiba</translation>
    </message>
</context>
<context>
    <name>ProgramArgs</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>ismeretlen kapcsoló: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>only one document can be opened at a time</source>
        <translation>egyszerre csak egy dokumentum nyitható meg</translation>
    </message>
    <message>
        <source>Usage: talverin [--no-splash] [FILE.trd]

Talverin, an editor for writing Hungarian in the Old Hungarian runic script.
With FILE, the document is opened once the editor is up, as File &gt; Open does.

Options:
  --no-splash  start without the animated splash
  --help       show this text
  --version    show the version
</source>
        <translation>Használat: talverin [--no-splash] [FÁJL.trd]

Talverin, szerkesztő magyar szöveg rovásírással való írásához.
FÁJL megadásakor a dokumentum a szerkesztő elindulása után megnyílik, ahogy
a Fájl &gt; Megnyitás nyitja meg.

Kapcsolók:
  --no-splash  indítás a mozgó nyitókép nélkül
  --help       ez a szöveg
  --version    a változat kiírása
</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>Text that was not saved was found from the last session.<byte value="xd"/>
Do you want it back on the Write-Pads?</source>
        <translation>Az előző munkamenetből nem mentett szöveg maradt meg.<byte value="xd"/>
Visszateszi az írólapokra?</translation>
    </message>
    <message>
        <source>Unsaved Text Found</source>
        <translation>Nem mentett szöveg</translation>
    </message>
    <message>
        <source>The copy is too large (%1 bytes).</source>
        <translation>A másolat túl nagy (%1 bájt).</translation>
    </message>
    <message>
        <source>Not enough memory to read the copy.</source>
        <translation>Nincs elég memória a másolat beolvasásához.</translation>
    </message>
    <message>
        <source>The copy is damaged: it is not key text.</source>
        <translation>A másolat sérült: nem kulcsszöveg.</translation>
    </message>
    <message>
        <source>Another editor keeps the recovery copy.</source>
        <translation>A helyreállító másolatot egy másik szerkesztő vezeti.</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 mappa, nem fájl</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket) and is not replaced</source>
        <translation>%1 nem közönséges fájl (eszköz, csővezeték vagy socket), ezért nem íródik felül</translation>
    </message>
    <message>
        <source>No file name given</source>
        <translation>Nincs megadva fájlnév</translation>
    </message>
    <message>
        <source>%1 is a link another user made in a shared folder and is not followed</source>
        <translation>%1 egy másik felhasználó által közös mappában létrehozott hivatkozás, ezért nem követi</translation>
    </message>
</context>
<context>
    <name>SkyCharts</name>
    <message>
        <source>N</source>
        <translation>É</translation>
    </message>
    <message>
        <source>E</source>
        <translation>K</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>S</source>
        <translation>D</translation>
    </message>
</context>
<context>
    <name>SkyTexts</name>
    <message>
        <source>Sun down all day</source>
        <translation>A Nap egész nap lenn van</translation>
    </message>
    <message>
        <source>Sun up all day</source>
        <translation>A Nap egész nap fenn van</translation>
    </message>
    <message>
        <source>No Sunrise this date</source>
        <translation>Ezen a napon nincs napkelte</translation>
    </message>
    <message>
        <source>No sunset this date</source>
        <translation>Ezen a napon nincs napnyugta</translation>
    </message>
    <message>
        <source>Moon down all day</source>
        <translation>A Hold egész nap lenn van</translation>
    </message>
    <message>
        <source>Moon up all day</source>
        <translation>A Hold egész nap fenn van</translation>
    </message>
    <message>
        <source>No moonrise this date</source>
        <translation>Ezen a napon nincs holdkelte</translation>
    </message>
    <message>
        <source>No moonset this date</source>
        <translation>Ezen a napon nincs holdnyugta</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>Újhold</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>Növő sarló</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Első negyed</translation>
    </message>
    <message>
        <source>Waxing Gibbus</source>
        <translation>Növő hold</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Telihold</translation>
    </message>
    <message>
        <source>Waning Gibbus</source>
        <translation>Fogyó hold</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Utolsó negyed</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>Fogyó sarló</translation>
    </message>
    <message>
        <source>Earth Radii</source>
        <translation>földsugár</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>nap</translation>
    </message>
    <message>
        <source>Hrs.</source>
        <translation>óra</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>perc</translation>
    </message>
</context>
<context>
    <name>SpellChecker</name>
    <message>
        <source>No Hungarian dictionary found: install the package hunspell-hu</source>
        <translation>Nem található magyar szótár: telepítse a hunspell-hu csomagot</translation>
    </message>
    <message>
        <source>The Hungarian dictionary cannot be read: reinstall the package hunspell-hu</source>
        <translation>A magyar szótár nem olvasható: telepítse újra a hunspell-hu csomagot</translation>
    </message>
    <message>
        <source>The Hungarian dictionary&apos;s encoding is not known: reinstall the package hunspell-hu</source>
        <translation>A magyar szótár kódolása ismeretlen: telepítse újra a hunspell-hu csomagot</translation>
    </message>
</context>
<context>
    <name>SplashScene</name>
    <message>
        <source>Version %1</source>
        <translation>Változat: %1</translation>
    </message>
    <message>
        <source>Drawing the runic and the Hungarian letters...</source>
        <translation>A rovás és a magyar betűk rajzolása...</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The longest word:</source>
        <translation>A leghosszabb szó:</translation>
    </message>
    <message>
        <source>  A longest word:</source>
        <translation>  Egy leghosszabb szó:</translation>
    </message>
    <message>
        <source>Vocabulary:</source>
        <translation>Szókincs:</translation>
    </message>
    <message>
        <source>Total # of words:</source>
        <translation>Szavak száma:</translation>
    </message>
    <message>
        <source>Average width:</source>
        <translation>Átlagos szélesség:</translation>
    </message>
    <message>
        <source>Standard deviation:</source>
        <translation>Szórás:</translation>
    </message>
    <message>
        <source>Longest word&apos;s width:</source>
        <translation>Leghosszabb szó szélessége:</translation>
    </message>
    <message>
        <source>Number of longest words:</source>
        <translation>Leghosszabb szavak száma:</translation>
    </message>
    <message>
        <source>Shortest word&apos;s width:</source>
        <translation>Legrövidebb szó szélessége:</translation>
    </message>
    <message>
        <source>Most frequent width:</source>
        <translation>Leggyakoribb szélesség:</translation>
    </message>
    <message>
        <source>Number of most frequent words:</source>
        <translation>Leggyakoribb szélességű szavak:</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source> Write-pad Size: %1 X %2 </source>
        <translation> Írólap mérete: %1 X %2 </translation>
    </message>
    <message>
        <source>Font Size: %1</source>
        <translation>Betűméret: %1</translation>
    </message>
    <message>
        <source>Line: %1/%2</source>
        <translation>Sor: %1/%2</translation>
    </message>
    <message>
        <source>Column: %1</source>
        <translation>Oszlop: %1</translation>
    </message>
    <message>
        <source>Type-Over</source>
        <translation>Felülírás</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Beszúrás</translation>
    </message>
</context>
<context>
    <name>SystemFacts</name>
    <message>
        <source> Computer-name: </source>
        <translation> Számítógépnév: </translation>
    </message>
    <message>
        <source> Platform name: </source>
        <translation> Rendszer neve: </translation>
    </message>
    <message>
        <source>    Major Version: </source>
        <translation>    Főváltozat: </translation>
    </message>
    <message>
        <source>    Minor Version: </source>
        <translation>    Alváltozat: </translation>
    </message>
    <message>
        <source>    Build: </source>
        <translation>    Kiadás: </translation>
    </message>
    <message>
        <source> Page size is: </source>
        <translation> Lapméret: </translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> bájt</translation>
    </message>
    <message>
        <source> Lowest memory address is at: &amp;H</source>
        <translation> Legalacsonyabb memóriacím: &amp;H</translation>
    </message>
    <message>
        <source> Highest memory address is at: &amp;H</source>
        <translation> Legmagasabb memóriacím: &amp;H</translation>
    </message>
    <message>
        <source> Number of processors in your PC: </source>
        <translation> Processzorok száma a gépben: </translation>
    </message>
    <message>
        <source> Processor type &amp; ID#: </source>
        <translation> Processzor típusa és azonosítója: </translation>
    </message>
    <message>
        <source>Unknown processor type</source>
        <translation>Ismeretlen processzortípus</translation>
    </message>
</context>
<context>
    <name>TranslationRun</name>
    <message>
        <source> Remaining:  %1%</source>
        <translation> Hátravan:  %1%</translation>
    </message>
</context>
<context>
    <name>frmConc</name>
    <message>
        <source>Insufficient data</source>
        <translation>Kevés az adat</translation>
    </message>
    <message>
        <source>Not enough words in Write-Pads</source>
        <translation>Nincs elég szó az írólapokon</translation>
    </message>
    <message>
        <source>CONCORDANCE/HISTOGRAM/STATISTICS</source>
        <translation>KONKORDANCIA/HISZTOGRAM/STATISZTIKA</translation>
    </message>
    <message>
        <source>Concordance</source>
        <translation>Konkordancia</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Hisztogram</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>O K</source>
        <translation>Rendben</translation>
    </message>
    <message>
        <source>HISTOGRAM: Word-Length v.s. Frequency</source>
        <translation>HISZTOGRAM: szóhossz és gyakoriság</translation>
    </message>
    <message>
        <source>Word Lenght (Characters)</source>
        <translation>Szóhossz (betű)</translation>
    </message>
    <message>
        <source>  Building tree, one moment please...</source>
        <translation>  A fa épül, egy pillanat...</translation>
    </message>
    <message>
        <source>  Preparing statistics, one moment please...</source>
        <translation>  A statisztika készül, egy pillanat...</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>FIND/REPLACE/COUNT</source>
        <translation>KERESÉS/CSERE/SZÁMLÁLÁS</translation>
    </message>
    <message>
        <source>Replace With:</source>
        <translation>Csere erre:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Csere</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Egyszer</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Mind</translation>
    </message>
    <message>
        <source>Count-Direction</source>
        <translation>Számlálás iránya</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>  Find / Replace / Count Status  </source>
        <translation>  Keresés / csere / számlálás állapota  </translation>
    </message>
    <message>
        <source>Current Line</source>
        <translation>Aktuális sor</translation>
    </message>
    <message>
        <source>Clic/ Drag to change Current Line</source>
        <translation>Kattintással vagy húzással választható az aktuális sor</translation>
    </message>
    <message>
        <source> Bottom </source>
        <translation> Alja </translation>
    </message>
    <message>
        <source> Top  </source>
        <translation> Teteje  </translation>
    </message>
    <message>
        <source>Yes..</source>
        <translation>Igen..</translation>
    </message>
    <message>
        <source>Replace?</source>
        <translation>Csere?</translation>
    </message>
    <message>
        <source>Column: %1</source>
        <translation>Oszlop: %1</translation>
    </message>
</context>
<context>
    <name>frmFormator</name>
    <message>
        <source>INPUT TEXT FORMATOR</source>
        <translation>BEMENŐ SZÖVEG FORMÁZÓJA</translation>
    </message>
    <message>
        <source>SELECT: Word and Line Break</source>
        <translation>VÁLASSZON: szó- és sortörés</translation>
    </message>
    <message>
        <source>Packed, no breaks</source>
        <translation>Tömör, törés nélkül</translation>
    </message>
    <message>
        <source>Word break only</source>
        <translation>Csak szótörés</translation>
    </message>
    <message>
        <source>Line break only</source>
        <translation>Csak sortörés</translation>
    </message>
    <message>
        <source>Word and line breaks</source>
        <translation>Szó- és sortörés</translation>
    </message>
    <message>
        <source>SELECT: Line Spacing</source>
        <translation>VÁLASSZON: sorköz</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Szimpla</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Dupla</translation>
    </message>
    <message>
        <source>O K</source>
        <translation>Rendben</translation>
    </message>
    <message>
        <source>Copy selections and continue</source>
        <translation>A választás átvétele és tovább</translation>
    </message>
</context>
<context>
    <name>frmHuFontMaker</name>
    <message>
        <source>HUNGARIAN FONT MAKER</source>
        <translation>MAGYAR BETŰKÉSZÍTŐ</translation>
    </message>
    <message>
        <source>Font List</source>
        <translation>Betűtípusok</translation>
    </message>
    <message>
        <source>Show available fonts</source>
        <translation>Az elérhető betűtípusok</translation>
    </message>
    <message>
        <source>Font Info</source>
        <translation>Betűadatok</translation>
    </message>
    <message>
        <source>Dispaly font information</source>
        <translation>A betűtípus adatai</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Betűszín</translation>
    </message>
    <message>
        <source>Change font color</source>
        <translation>A betűszín módosítása</translation>
    </message>
    <message>
        <source>Font Back Color</source>
        <translation>Háttérszín</translation>
    </message>
    <message>
        <source>Change font back color</source>
        <translation>A háttérszín módosítása</translation>
    </message>
    <message>
        <source>O K</source>
        <translation>Rendben</translation>
    </message>
    <message>
        <source>Accept current font</source>
        <translation>A betűtípus elfogadása</translation>
    </message>
    <message>
        <source>Continue on</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Font Selector</source>
        <translation>Betűtípus választása</translation>
    </message>
    <message>
        <source>Font Information</source>
        <translation>Betűtípus adatai</translation>
    </message>
</context>
<context>
    <name>frmKBoard</name>
    <message>
        <source>KEYBOARD LAYOUT</source>
        <translation>BILLENTYŰZETKIOSZTÁS</translation>
    </message>
    <message>
        <source>Show key locations for:</source>
        <translation>A billentyűk helye:</translation>
    </message>
    <message>
        <source>Edit and Navigate</source>
        <translation>Szerkesztés és mozgás</translation>
    </message>
    <message>
        <source>Hungarian Alphabet</source>
        <translation>Magyar ábécé</translation>
    </message>
    <message>
        <source>Runic Alphabet</source>
        <translation>Rovás ábécé</translation>
    </message>
    <message>
        <source>Key press</source>
        <translation>Billentyű</translation>
    </message>
    <message>
        <source>Show Navigate keys</source>
        <translation>A mozgató billentyűk</translation>
    </message>
    <message>
        <source>Single letters</source>
        <translation>Egyjegyű betűk</translation>
    </message>
    <message>
        <source>Shift + Key press</source>
        <translation>Shift + billentyű</translation>
    </message>
    <message>
        <source>Double and long letters</source>
        <translation>Kettős és hosszú betűk</translation>
    </message>
    <message>
        <source>Singles</source>
        <translation>Egyjegyűek</translation>
    </message>
    <message>
        <source>Double and long</source>
        <translation>Kettős és hosszú</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>Balról jobbra</translation>
    </message>
    <message>
        <source>Write direction LTR</source>
        <translation>Írásirány balról jobbra</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>Jobbról balra</translation>
    </message>
    <message>
        <source>Write direction RTL</source>
        <translation>Írásirány jobbról balra</translation>
    </message>
    <message>
        <source>O K</source>
        <translation>Rendben</translation>
    </message>
    <message>
        <source>Return to Editor</source>
        <translation>Vissza a szerkesztőbe</translation>
    </message>
</context>
<context>
    <name>frmPrinter</name>
    <message>
        <source>PRINT</source>
        <translation>NYOMTATÁS</translation>
    </message>
    <message>
        <source>O K</source>
        <translation>Rendben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Sreen Page View</source>
        <translation>Képernyőoldalak</translation>
    </message>
    <message>
        <source>Select which text to print</source>
        <translation>Melyik szöveget nyomtatja</translation>
    </message>
    <message>
        <source>Runic</source>
        <translation>Rovás</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>Select how much to print</source>
        <translation>Mennyit nyomtat</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Minden oldalt</translation>
    </message>
    <message>
        <source>Current Page Only</source>
        <translation>Csak az aktuális oldalt</translation>
    </message>
    <message>
        <source>From Current Page to End of Document</source>
        <translation>Az aktuális oldaltól a dokumentum végéig</translation>
    </message>
    <message>
        <source>Current + Next</source>
        <translation>Aktuális +</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>oldal</translation>
    </message>
</context>
<context>
    <name>frmRuFonts</name>
    <message>
        <source>RUNIC FONT MAKER</source>
        <translation>ROVÁS BETŰKÉSZÍTŐ</translation>
    </message>
    <message>
        <source>O K</source>
        <translation>Rendben</translation>
    </message>
    <message>
        <source>Accept Font</source>
        <translation>A betűk elfogadása</translation>
    </message>
    <message>
        <source>Font &quot;Magnifier&quot;</source>
        <translation>Betű„nagyító”</translation>
    </message>
    <message>
        <source>Select font size</source>
        <translation>A betűméret választása</translation>
    </message>
    <message>
        <source>Font Size (Pixels) =</source>
        <translation>Betűméret (képpont) =</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Betűszín</translation>
    </message>
    <message>
        <source>Fore Color</source>
        <translation>Előtérszín</translation>
    </message>
    <message>
        <source>Select font color</source>
        <translation>A betűszín választása</translation>
    </message>
    <message>
        <source>Back Color</source>
        <translation>Háttérszín</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>A háttérszín választása</translation>
    </message>
    <message>
        <source>Show Font Kind</source>
        <translation>Betűfajta</translation>
    </message>
    <message>
        <source>Right To Left</source>
        <translation>Jobbról balra</translation>
    </message>
    <message>
        <source>Show Right-to-Lelf font</source>
        <translation>Jobbról balra író betűk</translation>
    </message>
    <message>
        <source>Left To Right</source>
        <translation>Balról jobbra</translation>
    </message>
    <message>
        <source>Show Left-to-Right font</source>
        <translation>Balról jobbra író betűk</translation>
    </message>
    <message>
        <source>Font &quot;Weight&quot;</source>
        <translation>Betű„vastagság”</translation>
    </message>
    <message>
        <source>Select font &quot;Weight&quot;</source>
        <translation>A betűvastagság választása</translation>
    </message>
    <message>
        <source>Lightest</source>
        <translation>Legvékonyabb</translation>
    </message>
    <message>
        <source>Heaviest</source>
        <translation>Legvastagabb</translation>
    </message>
</context>
<context>
    <name>frmTabs</name>
    <message>
        <source>Free</source>
        <translation>Szabad</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Foglalt</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Változat: %1</translation>
    </message>
    <message>
        <source>O K</source>
        <translation>Rendben</translation>
    </message>
    <message>
        <source>Continue on</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Szünetel</translation>
    </message>
    <message>
        <source>EDITOR</source>
        <translation>SZERKESZTŐ</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Check latest upgrade on Web</source>
        <translation>A legújabb változat keresése a weben</translation>
    </message>
    <message>
        <source>Send E-Mail</source>
        <translation>E-mail küldése</translation>
    </message>
    <message>
        <source>Send an E-mail through Web</source>
        <translation>E-mail küldése a weben át</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Súgó megjelenítése</translation>
    </message>
    <message>
        <source>Drive Volume - Name:</source>
        <translation>Kötet neve:</translation>
    </message>
    <message>
        <source>Disk  Drive  Type:</source>
        <translation>Meghajtó típusa:</translation>
    </message>
    <message>
        <source>Sectors / Cluster: </source>
        <translation>Szektor / fürt: </translation>
    </message>
    <message>
        <source>Bytes / Sector: </source>
        <translation>Bájt / szektor: </translation>
    </message>
    <message>
        <source>Free Clusters: </source>
        <translation>Szabad fürtök: </translation>
    </message>
    <message>
        <source>Total Clusters: </source>
        <translation>Összes fürt: </translation>
    </message>
    <message>
        <source>Total Free Bytes: </source>
        <translation>Szabad bájtok: </translation>
    </message>
    <message>
        <source>Disk Capacity (bytes):</source>
        <translation>Lemez mérete (bájt):</translation>
    </message>
    <message>
        <source>Percentage of Free Disk Space: </source>
        <translation>Szabad hely aránya: </translation>
    </message>
    <message>
        <source> [</source>
        <translation> [</translation>
    </message>
    <message>
        <source>]</source>
        <translation>]</translation>
    </message>
    <message>
        <source>Drive </source>
        <translation>A(z) </translation>
    </message>
    <message>
        <source>Operation cancelled.
Check your drive.</source>
        <translation>A művelet megszakadt.
Ellenőrizze a meghajtót.</translation>
    </message>
    <message>
        <source>Disk Drive Problem</source>
        <translation>Meghajtóhiba</translation>
    </message>
    <message>
        <source>  Memory</source>
        <translation>  Memória</translation>
    </message>
    <message>
        <source>  Time</source>
        <translation>  Idő</translation>
    </message>
    <message>
        <source>  System</source>
        <translation>  Rendszer</translation>
    </message>
    <message>
        <source>  Drives</source>
        <translation>  Meghajtók</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>  Moon</source>
        <translation>  Hold</translation>
    </message>
    <message>
        <source>  Sun</source>
        <translation>  Nap</translation>
    </message>
    <message>
        <source>Phisical</source>
        <translation>Fizikai</translation>
    </message>
    <message>
        <source>Total ( K Bytes):</source>
        <translation>Összesen (KB):</translation>
    </message>
    <message>
        <source>Available (K Bytes):</source>
        <translation>Szabad (KB):</translation>
    </message>
    <message>
        <source>Available (%):</source>
        <translation>Szabad (%):</translation>
    </message>
    <message>
        <source>Used (%):</source>
        <translation>Foglalt (%):</translation>
    </message>
    <message>
        <source>Virtual</source>
        <translation>Virtuális</translation>
    </message>
    <message>
        <source>Total (K Bytes):</source>
        <translation>Összesen (KB):</translation>
    </message>
    <message>
        <source>INPUT:Observer&apos;s Location, Date, Time_Offset</source>
        <translation>BEMENET: a megfigyelő helye, dátum, időeltolás</translation>
    </message>
    <message>
        <source>-  Longitude   +</source>
        <translation>-  Hosszúság   +</translation>
    </message>
    <message>
        <source>OUTPUT: Observer&apos;s View</source>
        <translation>KIMENET: a megfigyelő látványa</translation>
    </message>
    <message>
        <source>Rise:</source>
        <translation>Kel:</translation>
    </message>
    <message>
        <source>Azimuth:</source>
        <translation>Azimut:</translation>
    </message>
    <message>
        <source>Set:</source>
        <translation>Nyugszik:</translation>
    </message>
    <message>
        <source> In Phase:</source>
        <translation> Fázis:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Távolság:</translation>
    </message>
    <message>
        <source>Ecliptic Longitude:</source>
        <translation>Ekliptikai hosszúság:</translation>
    </message>
    <message>
        <source>Ecliptic Latitude:</source>
        <translation>Ekliptikai szélesség:</translation>
    </message>
    <message>
        <source>&quot;Age&quot; :</source>
        <translation>„Kor” :</translation>
    </message>
    <message>
        <source> Appearance </source>
        <translation> Látvány </translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Hosszúság:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Szélesség:</translation>
    </message>
    <message>
        <source>Time_Offset:</source>
        <translation>Időeltolás:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dátum:</translation>
    </message>
    <message>
        <source>Accept Settings</source>
        <translation>Beállítások elfogadása</translation>
    </message>
    <message>
        <source>- Time +</source>
        <translation>- Idő +</translation>
    </message>
    <message>
        <source>- Date +</source>
        <translation>- Dátum +</translation>
    </message>
    <message>
        <source>-Latitude+</source>
        <translation>-Szélesség+</translation>
    </message>
    <message>
        <source>INPUT: Observer&apos;s Locatioin, Date, Time_Offset</source>
        <translation>BEMENET: a megfigyelő helye, dátum, időeltolás</translation>
    </message>
    <message>
        <source>- Longitude +</source>
        <translation>- Hosszúság +</translation>
    </message>
    <message>
        <source>OUTPUT: Observer&apos;s view</source>
        <translation>KIMENET: a megfigyelő látványa</translation>
    </message>
    <message>
        <source>Sunlight:</source>
        <translation>Napfény:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>UTC:</source>
        <translation>UTC:</translation>
    </message>
    <message>
        <source>Local:</source>
        <translation>Helyi:</translation>
    </message>
    <message>
        <source>Adjsutment:</source>
        <translation>Igazítás:</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zóna</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Savings:</source>
        <translation>Nyári idő:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Eltérés:</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Egyéb</translation>
    </message>
    <message>
        <source>Your Longitude (based on time zone):</source>
        <translation>Földrajzi hosszúsága (az időzóna szerint):</translation>
    </message>
    <message>
        <source>Today&apos;s Date:</source>
        <translation>Mai dátum:</translation>
    </message>
    <message>
        <source>Logged on for a Total of:</source>
        <translation>Bejelentkezve összesen:</translation>
    </message>
    <message>
        <source>You are about here:</source>
        <translation>Ön nagyjából itt van:</translation>
    </message>
</context>
<context>
    <name>frmTranslator</name>
    <message>
        <source>Text files(*.txt)</source>
        <translation>Szövegfájlok (*.txt)</translation>
    </message>
    <message>
        <source>TRANSLATOR</source>
        <translation>ÁTÍRÓ</translation>
    </message>
    <message>
        <source>FILE IS LARGER THAN 32K. IF YOU CONTINUE
ONLY BELOW 32K WILL BE PROCESSED.

         CONTINUE ON?
</source>
        <translation>A FÁJL NAGYOBB 32K-NÁL. HA FOLYTATJA,
CSAK AZ ELSŐ 32K KERÜL FELDOLGOZÁSRA.

         FOLYTATJA?
</translation>
    </message>
    <message>
        <source>%1 (read as %2)</source>
        <translation>%1 (%2 kódolással olvasva)</translation>
    </message>
    <message>
        <source>LONGEST LINE WON&apos;T FIT TABLEAU. INPUT TEXT LINES WILL BE FOLDED.</source>
        <translation>A LEGHOSSZABB SOR NEM FÉR EL. A BEMENET SORAI TÖRDELVE LESZNEK.</translation>
    </message>
    <message>
        <source>Input File Informaion:</source>
        <translation>A bemenő fájl adatai:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Típus:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Attribútum:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Létrehozva:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Módosítva:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Méret:</translation>
    </message>
    <message>
        <source>InputText Information:</source>
        <translation>A bemenő szöveg adatai:</translation>
    </message>
    <message>
        <source> Total number of lines:</source>
        <translation> Sorok száma:</translation>
    </message>
    <message>
        <source> # of printable characters:</source>
        <translation> Nyomtatható jelek:</translation>
    </message>
    <message>
        <source> The longest line ( chars.):</source>
        <translation> Leghosszabb sor (jel):</translation>
    </message>
    <message>
        <source> Number of words:</source>
        <translation> Szavak száma:</translation>
    </message>
    <message>
        <source>O K</source>
        <translation>Rendben</translation>
    </message>
    <message>
        <source>Continue on</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Cancel Translation</source>
        <translation>Az átírás megszakítása</translation>
    </message>
    <message>
        <source>Input Text Viewer</source>
        <translation>A bemenő szöveg</translation>
    </message>
    <message>
        <source>Input File Information</source>
        <translation>A bemenő fájl adatai</translation>
    </message>
    <message>
        <source> Remaining: 00% </source>
        <translation> Hátravan: 00% </translation>
    </message>
    <message>
        <source> Now gathering input file information </source>
        <translation> A bemenő fájl adatainak gyűjtése </translation>
    </message>
    <message>
        <source>  Now translating file  </source>
        <translation>  A fájl átírása folyik  </translation>
    </message>
</context>
<context>
    <name>talverin</name>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1 (lásd: --help)</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>a kimenet nem írható: %1</translation>
    </message>
</context>
<context>
    <name>talverin-cli</name>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>ismeretlen argumentum: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>a(z) %1 értéket vár</translation>
    </message>
    <message>
        <source>latitude must be a number from -90 to 90, not &apos;%1&apos;</source>
        <translation>a szélesség -90 és 90 közötti szám legyen, nem &apos;%1&apos;</translation>
    </message>
    <message>
        <source>longitude must be a number from -180 to 180, not &apos;%1&apos;</source>
        <translation>a hosszúság -180 és 180 közötti szám legyen, nem &apos;%1&apos;</translation>
    </message>
    <message>
        <source>zone must be a number of hours from -12 to 12, not &apos;%1&apos;</source>
        <translation>a zóna -12 és 12 közötti óraszám legyen, nem &apos;%1&apos;</translation>
    </message>
    <message>
        <source>date must be a real date written YYYY-MM-DD, not &apos;%1&apos;</source>
        <translation>a dátum ÉÉÉÉ-HH-NN alakú valós dátum legyen, nem &apos;%1&apos;</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>hiányzik: %1</translation>
    </message>
    <message>
        <source>--columns needs a value</source>
        <translation>a --columns értéket vár</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>ismeretlen kapcsoló: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>more than one FILE given</source>
        <translation>egynél több FÁJL van megadva</translation>
    </message>
    <message>
        <source>expected a FILE.trd</source>
        <translation>egy FÁJL.trd kell</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>a szabványos kimenet nem írható</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds a line break, which a search text cannot hold</source>
        <translation>&apos;%1&apos; sortörést tartalmaz, ami keresett szövegben nem lehet</translation>
    </message>
    <message>
        <source>--from needs a position of at least 1</source>
        <translation>a --from legalább 1 pozíciót vár</translation>
    </message>
    <message>
        <source>expected FILE and 1 key text (try --help)</source>
        <translation>egy FÁJL és egy kulcsszöveg kell (lásd: --help)</translation>
    </message>
    <message>
        <source>expected FILE and %1 key texts (try --help)</source>
        <translation>egy FÁJL és %1 kulcsszöveg kell (lásd: --help)</translation>
    </message>
    <message>
        <source>the text to find is empty</source>
        <translation>a keresett szöveg üres</translation>
    </message>
    <message>
        <source>-o OUT is needed</source>
        <translation>a -o KIMENET megadása kötelező</translation>
    </message>
    <message>
        <source>Usage: talverin-cli find FILE.trd TEXT [--from POS] [--previous] [--columns N] [--json]
Runs one Find Next (or Find Previous) for the key text TEXT from position POS
(1-based, default 1) and prints &quot;Text Found at Line: n&quot; or &quot;Text Not Found&quot;.
Lines are the editor&apos;s display lines at N columns (default 55). Exit status 1
when the text is not found.
</source>
        <translation>Használat: talverin-cli find FÁJL.trd SZÖVEG [--from POZ] [--previous] [--columns N] [--json]
Egy Következő keresése (vagy Előző keresése) a SZÖVEG kulcsszövegre a POZ
pozíciótól (1-től számolva, alapból 1), és kiírja: „Szöveg megtalálva a sorban: n”
vagy „A szöveg nem található”. A sorok a szerkesztő N oszlopos megjelenített
sorai (alapból 55). A kilépési kód 1, ha a szöveg nem található.
</translation>
    </message>
    <message>
        <source>cannot write the output: standard output is closed</source>
        <translation>a kimenet nem írható: a szabványos kimenet le van zárva</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>a kimenet nem írható</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>a kimenet nem írható: %1</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (try --help)</source>
        <translation>ismeretlen parancs: &apos;%1&apos; (lásd: --help)</translation>
    </message>
    <message>
        <source>not enough memory for the work</source>
        <translation>nincs elég memória a munkához</translation>
    </message>
    <message>
        <source>--script is runic or hungarian</source>
        <translation>a --script értéke runic vagy hungarian</translation>
    </message>
    <message>
        <source>--direction is rtl or ltr</source>
        <translation>a --direction értéke rtl vagy ltr</translation>
    </message>
    <message>
        <source>--cell is a whole number of pixels from 4 to 2000</source>
        <translation>a --cell 4 és 2000 közötti egész képpontszám</translation>
    </message>
    <message>
        <source>--weight is a whole number from 1 to 10</source>
        <translation>a --weight 1 és 10 közötti egész szám</translation>
    </message>
    <message>
        <source>expected -o OUT.svg, OUT.pdf or OUT.png</source>
        <translation>-o KI.svg, KI.pdf vagy KI.png kell</translation>
    </message>
    <message>
        <source>the output&apos;s name must end in .svg, .pdf or .png</source>
        <translation>a kimenet nevének .svg, .pdf vagy .png végződésűnek kell lennie</translation>
    </message>
    <message>
        <source>Usage: talverin-cli spell KEYTEXT
  prints the Hungarian spelling of key text
</source>
        <translation>Használat: talverin-cli spell KULCSSZÖVEG
  kiírja a kulcsszöveg magyar helyesírású alakját
</translation>
    </message>
    <message>
        <source>talverin-cli spell: expected one KEYTEXT argument
</source>
        <translation>talverin-cli spell: egy KULCSSZÖVEG argumentum kell
</translation>
    </message>
    <message>
        <source>--mode is packed, word, line or word-and-line</source>
        <translation>a --mode értéke packed, word, line vagy word-and-line</translation>
    </message>
    <message>
        <source>--spacing is single or double</source>
        <translation>a --spacing értéke single vagy double</translation>
    </message>
    <message>
        <source>--limit needs a whole number of characters</source>
        <translation>a --limit egész jelszámot vár</translation>
    </message>
    <message>
        <source>-o needs a file name (or - for standard output)</source>
        <translation>a -o fájlnevet vár (vagy - a szabványos kimenethez)</translation>
    </message>
    <message>
        <source>an empty FILE name</source>
        <translation>üres FÁJL név</translation>
    </message>
    <message>
        <source>expected a FILE to translate</source>
        <translation>egy átírandó FÁJL kell</translation>
    </message>
    <message>
        <source>not enough memory for the key text</source>
        <translation>nincs elég memória a kulcsszöveghez</translation>
    </message>
    <message>
        <source>%1 (read as %2)</source>
        <translation>%1 (%2 kódolással olvasva)</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>a fájl nagyobb %1 MB-nál</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation>a fájl nem UTF-8 szöveg</translation>
    </message>
    <message>
        <source>--marks is none, rlm or embed</source>
        <translation>a --marks értéke none, rlm vagy embed</translation>
    </message>
    <message>
        <source>-o needs a value</source>
        <translation>a -o értéket vár</translation>
    </message>
    <message>
        <source>expected a FILE.txt</source>
        <translation>egy FÁJL.txt kell</translation>
    </message>
    <message>
        <source>%1:%2: %3 has no key-text character (--lenient skips such characters)</source>
        <translation>%1:%2: a(z) %3 jelnek nincs kulcsszöveg-megfelelője (a --lenient kihagyja az ilyeneket)</translation>
    </message>
    <message>
        <source>skipped %1 characters without a key-text character, the first on line %2: %3</source>
        <translation>%1 kulcsszöveg-megfelelő nélküli jel kihagyva, az első a(z) %2. sorban: %3</translation>
    </message>
    <message>
        <source>the file is not UTF-16 text</source>
        <translation>a fájl nem UTF-16 szöveg</translation>
    </message>
    <message>
        <source>Usage: talverin-cli concordance FILE.trd [--columns N] [--json]

The concordance of a document: every distinct word under its first letter with
its number of occurrences, then the word-width statistics. The document is read
as the editor&apos;s Open reads it into an empty box of N columns (default 55), and
its words are taken display line by display line as the box wraps them.

Options:
  --columns N   columns of a pad row (2 to 100000)
  --json        one JSON object: the tree, the widths and the statistics
  --help        show this text
</source>
        <translation>Használat: talverin-cli concordance FÁJL.trd [--columns N] [--json]

A dokumentum konkordanciája: minden különböző szó a kezdőbetűje alatt,
előfordulásainak számával, utána a szószélességek statisztikája. A dokumentum
úgy olvasódik be egy N oszlopos üres mezőbe (alapból 55), ahogy a szerkesztő
Megnyitás parancsa, és a szavak megjelenített soronként, a mező tördelése
szerint kerülnek feldolgozásra.

Kapcsolók:
  --columns N   egy írólapsor oszlopai (2–100000)
  --json        egyetlen JSON-objektum: a fa, a szélességek és a statisztika
  --help        ez a szöveg
</translation>
    </message>
    <message>
        <source>--columns needs a whole number from %1 to %2</source>
        <translation>a --columns %1 és %2 közötti egész számot vár</translation>
    </message>
    <message>
        <source>Usage: talverin-cli translate FILE [--mode packed|word|line|word-and-line]
       [--spacing single|double] [--columns N] [--limit CHARS] [-o OUT]
  turns a Hungarian text file (UTF-8, else Windows-1250) into key text in pad rows
  --mode      how rows are broken (default word-and-line)
  --spacing   single or double line spacing (default single)
  --columns   characters in a pad row, 2 to 100000 (default 55)
  --limit     characters of the file used (default the whole file)
  -o          the key-text file to write (default standard output)
</source>
        <translation>Használat: talverin-cli translate FÁJL [--mode packed|word|line|word-and-line]
       [--spacing single|double] [--columns N] [--limit JELEK] [-o KI]
  magyar szövegfájlt (UTF-8, különben Windows-1250) írólapsorokba rendezett
  kulcsszöveggé ír át
  --mode      a sorok törése (alapból word-and-line)
  --spacing   szimpla vagy dupla sorköz (alapból single)
  --columns   jelek egy írólapsorban, 2–100000 (alapból 55)
  --limit     a fájlból felhasznált jelek (alapból az egész fájl)
  -o          a kiírandó kulcsszövegfájl (alapból a szabványos kimenet)
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds &apos;%2&apos;, which is not a printable ASCII character</source>
        <translation>&apos;%1&apos; tartalmazza ezt: &apos;%2&apos;, ami nem nyomtatható ASCII jel</translation>
    </message>
    <message>
        <source>Usage: talverin-cli count FILE.trd TEXT [--from POS] [--columns N] [--json]
Counts the key text TEXT above POS (every start up to POS, overlapping ones
too), below POS and in the whole document, as the find window&apos;s Up, Down and
All counts do, and prints Up-count=U, Down-count=D and All-count=A (an empty
TEXT counts 0).
</source>
        <translation>Használat: talverin-cli count FÁJL.trd SZÖVEG [--from POZ] [--columns N] [--json]
Megszámolja a SZÖVEG kulcsszöveget a POZ előtt (minden kezdetet POZ-ig, az
átfedőket is), a POZ után és az egész dokumentumban, ahogy a keresőablak Fel, Le
és Mind számlálása, és kiírja: Felfelé=F, Lefelé=L és Összesen=Ö (üres SZÖVEG
eredménye 0).
</translation>
    </message>
    <message>
        <source>Usage: talverin-cli replace FILE.trd FIND WITH [--columns N] [--json] -o OUT.trd
Replaces every FIND by WITH (key texts; either may be empty) as the find window&apos;s
Replace All does, prints &quot;Replace-All N Times&quot; and writes the key text to
OUT.trd as Save writes it (OUT may be FILE itself; with -o - the key text goes
to standard output and the report to standard error). When nothing is replaced
and OUT is FILE itself, the file is left as it is.
</source>
        <translation>Használat: talverin-cli replace FÁJL.trd MIT MIRE [--columns N] [--json] -o KI.trd
Minden MIT-et MIRE-re cserél (kulcsszövegek; bármelyik lehet üres), ahogy a
keresőablak Mind cseréje, kiírja: „Összes csere: N alkalom”, és a kulcsszöveget
úgy írja a KI.trd fájlba, ahogy a Mentés (KI lehet maga a FÁJL is; -o - esetén a
kulcsszöveg a szabványos kimenetre, a jelentés a szabványos hibakimenetre megy).
Ha nincs mit cserélni, és KI maga a FÁJL, a fájl változatlan marad.
</translation>
    </message>
    <message>
        <source>Usage: talverin-cli check FILE.trd [--columns N] [--json] [--dictionary PATH]

Checks the spelling of a document with the Hungarian dictionary (Hunspell) and
prints one line per misspelled word:

  LINE:COLUMN WORD: SUGGESTION, SUGGESTION...

The document is read as the editor&apos;s Open reads it into an empty box of N
columns (default 55); line and column count as the editor&apos;s status panels do.
Words and suggestions are in Hungarian spelling, in capitals as the Hungarian
pad shows them.

Options:
  --columns N        columns of a pad row (at least 2)
  --json             one JSON object: &quot;words&quot; (how many were checked) and
                     &quot;misspelled&quot; (each with its word, line, column, suggestions)
  --dictionary PATH  the dictionary&apos;s .dic file (its .aff beside it); default
                     the system&apos;s Hungarian dictionary (Debian: hunspell-hu)
  --help             show this text

Exit status: 0 when the check ran, 1 when the document or the dictionary cannot
be read, 2 for a usage error.
</source>
        <translation>Használat: talverin-cli check FÁJL.trd [--columns N] [--json] [--dictionary ÚTVONAL]

A magyar szótárral (Hunspell) ellenőrzi a dokumentum helyesírását, és minden
hibás szóhoz kiír egy sort:

  SOR:OSZLOP SZÓ: JAVASLAT, JAVASLAT...

A dokumentum úgy olvasódik be egy N oszlopos üres mezőbe (alapból 55), ahogy a
szerkesztő Megnyitás parancsa; a sort és az oszlopot a szerkesztő állapotsora
szerint számolja. A szavak és a javaslatok magyar helyesírással, nagybetűvel
állnak, ahogy a magyar írólap mutatja őket.

Kapcsolók:
  --columns N        egy írólapsor oszlopai (legalább 2)
  --json             egyetlen JSON-objektum: &quot;words&quot; (az ellenőrzött szavak
                     száma) és &quot;misspelled&quot; (mindegyik a szavával, sorával,
                     oszlopával, javaslataival)
  --dictionary ÚTVONAL  a szótár .dic fájlja (mellette az .aff); alapból a
                     rendszer magyar szótára (Debian: hunspell-hu)
  --help             ez a szöveg

Kilépési kód: 0, ha az ellenőrzés lefutott, 1, ha a dokumentum vagy a szótár nem
olvasható, 2 hibás használatnál.
</translation>
    </message>
    <message>
        <source>--dictionary needs a path</source>
        <translation>a --dictionary útvonalat vár</translation>
    </message>
    <message>
        <source>Usage: talverin-cli COMMAND [ARGS]

Commands:
  translate FILE [--mode packed|word|line|word-and-line] [--spacing single|double]
            [--columns N] [--limit CHARS] [-o OUT]
                     turn a Hungarian text file into key text
  spell KEYTEXT      print the Hungarian spelling of key text
  find FILE.trd TEXT [--from POS] [--previous] [--columns N] [--json]
                     find the key text TEXT in a document
  count FILE.trd TEXT [--from POS] [--columns N] [--json]
                     count TEXT above, below and around POS
  replace FILE.trd FIND WITH [--columns N] [--json] -o OUT.trd
                     replace every FIND by WITH
  sun --lat DEG --lon DEG --zone HOURS --date YYYY-MM-DD [--json]
                     sunrise, sunset and daylight for a place and date
  moon --lat DEG --lon DEG --zone HOURS --date YYYY-MM-DD [--json]
                     moonrise, moonset, phase, age and position
  unicode FILE.trd [--capitals] [--marks none|rlm|embed] [-o OUT.txt]
                     key text as Unicode Old Hungarian letters
  from-unicode FILE.txt [--lenient] [-o OUT.trd]
                     Unicode Old Hungarian text back into key text
  render FILE.trd [--script runic|hungarian] [--direction rtl|ltr] [--cell PX]
         [--columns N] [--weight 1..10] [--font FAMILY] -o OUT.svg|OUT.pdf|OUT.png
                     draw the document&apos;s pad into a picture
  concordance FILE.trd [--columns N] [--json]
                     the words of a document by first letter, with their counts,
                     the word-width histogram and the statistics
  check FILE.trd [--columns N] [--json] [--dictionary PATH]
                     the misspelled words of a document, with suggestions

Options:
  --help             show this text
  --version          show the version
</source>
        <translation>Használat: talverin-cli PARANCS [ARGUMENTUMOK]

Parancsok:
  translate FÁJL [--mode packed|word|line|word-and-line] [--spacing single|double]
            [--columns N] [--limit JELEK] [-o KI]
                     magyar szövegfájl átírása kulcsszöveggé
  spell KULCSSZÖVEG  a kulcsszöveg magyar helyesírású alakja
  find FÁJL.trd SZÖVEG [--from POZ] [--previous] [--columns N] [--json]
                     a SZÖVEG kulcsszöveg keresése a dokumentumban
  count FÁJL.trd SZÖVEG [--from POZ] [--columns N] [--json]
                     a SZÖVEG számlálása a POZ előtt, után és összesen
  replace FÁJL.trd MIT MIRE [--columns N] [--json] -o KI.trd
                     minden MIT cseréje MIRE-re
  sun --lat FOK --lon FOK --zone ÓRA --date ÉÉÉÉ-HH-NN [--json]
                     napkelte, napnyugta és nappal hossza egy helyen és napon
  moon --lat FOK --lon FOK --zone ÓRA --date ÉÉÉÉ-HH-NN [--json]
                     holdkelte, holdnyugta, fázis, kor és helyzet
  unicode FÁJL.trd [--capitals] [--marks none|rlm|embed] [-o KI.txt]
                     a kulcsszöveg Unicode rovásbetűkkel
  from-unicode FÁJL.txt [--lenient] [-o KI.trd]
                     Unicode rovásbetűs szöveg vissza kulcsszöveggé
  render FÁJL.trd [--script runic|hungarian] [--direction rtl|ltr] [--cell KP]
         [--columns N] [--weight 1..10] [--font CSALÁD] -o KI.svg|KI.pdf|KI.png
                     a dokumentum írólapjának megrajzolása képbe
  concordance FÁJL.trd [--columns N] [--json]
                     a dokumentum szavai kezdőbetű szerint, számukkal, a
                     szószélességek hisztogramja és a statisztika
  check FÁJL.trd [--columns N] [--json] [--dictionary ÚTVONAL]
                     a dokumentum hibás szavai, javaslatokkal

Kapcsolók:
  --help             ez a szöveg
  --version          a változat kiírása
</translation>
    </message>
    <message>
        <source>Usage: talverin-cli %1 --lat DEG --lon DEG --zone HOURS --date YYYY-MM-DD [--json]
  latitude north positive, longitude east positive, zone in hours added to
  local time to get universal time (positive west: -1 for Budapest in winter,
  5 for Montreal)
</source>
        <translation>Használat: talverin-cli %1 --lat FOK --lon FOK --zone ÓRA --date ÉÉÉÉ-HH-NN [--json]
  a szélesség északra pozitív, a hosszúság keletre pozitív, a zóna a helyi
  időhöz adandó órák száma a világidőhöz (nyugatra pozitív: Budapesten télen -1,
  Montrealban 5)
</translation>
    </message>
    <message>
        <source>Usage: talverin-cli unicode FILE.trd [--capitals] [--marks none|rlm|embed] [--numerals] [-o OUT.txt]
Write a document&apos;s key text as Unicode Old Hungarian letters (UTF-8).
--numerals writes numbers as Old Hungarian numerals, added up (1848 is
one thousand, eight hundreds, four tens, five and three ones); zero, a
number with a leading zero or of more than six digits stays in digits.
</source>
        <translation>Használat: talverin-cli unicode FÁJL.trd [--capitals] [--marks none|rlm|embed] [--numerals] [-o KI.txt]
A dokumentum kulcsszövegét Unicode rovásbetűkkel (UTF-8) írja ki.
A --numerals a számokat összeadó rovás számjelekkel írja (1848 egy ezer,
nyolc száz, négy tíz, egy öt és három egy); a nulla, a nullával kezdődő és a
hatnál több jegyű szám számjegyekkel marad.
</translation>
    </message>
    <message>
        <source>Usage: talverin-cli from-unicode FILE.txt [--lenient] [-o OUT.trd]
Turn text in Unicode Old Hungarian letters (UTF-8, or UTF-16 with its
byte-order mark) into key text. Old Hungarian numerals become the
number they add up to; U+2E42 and U+201F are read as &apos;&quot;&apos;.
A character without a key-text letter stops the work (exit status 1);
with --lenient it is skipped and counted.
</source>
        <translation>Használat: talverin-cli from-unicode FÁJL.txt [--lenient] [-o KI.trd]
Unicode rovásbetűs szöveget (UTF-8, vagy bájtsorrendjelzős UTF-16) kulcsszöveggé
alakít. A rovás számjelekből az összegük száma lesz; az U+2E42 és az U+201F
&apos;&quot;&apos; jelként olvasódik. Kulcsszöveg-megfelelő nélküli jelnél megáll (kilépési
kód 1); --lenient esetén kihagyja és megszámolja.
</translation>
    </message>
    <message>
        <source>Usage: talverin-cli render FILE.trd [--script runic|hungarian] [--direction rtl|ltr]
           [--cell PX] [--columns N] [--weight 1..10] [--font FAMILY]
           [--paper a4|letter] [--rows N] -o OUT.svg|OUT.pdf|OUT.png
Lay the document out on the pad grid as the editor does and draw it: the runic
glyphs from their strokes, the Hungarian letters in the font. Defaults: runic,
ltr, a cell of 18 pixels, 55 columns, weight 1.
A PDF goes on paper as printing puts it: a screen page of --rows lines (16)
in each of four slots down an A4 (or letter) sheet.
</source>
        <translation>Használat: talverin-cli render FÁJL.trd [--script runic|hungarian] [--direction rtl|ltr]
           [--cell KP] [--columns N] [--weight 1..10] [--font CSALÁD]
           [--paper a4|letter] [--rows N] -o KI.svg|KI.pdf|KI.png
A dokumentumot a szerkesztőhöz hasonlóan az írólap rácsára rendezi és megrajzolja:
a rovás jeleket vonásaikból, a magyar betűket a betűtípussal. Alapból: rovás,
balról jobbra, 18 képpontos cella, 55 oszlop, 1-es vastagság.
A PDF úgy kerül papírra, ahogy a nyomtatás teszi: egy --rows soros (16)
képernyőoldal egy A4-es (vagy letter) lap négy helyének mindegyikében.
</translation>
    </message>
    <message>
        <source>--paper is a4 or letter</source>
        <translation>a --paper értéke a4 vagy letter</translation>
    </message>
    <message>
        <source>--rows is a whole number from 1 to 100000</source>
        <translation>a --rows 1 és 100000 közötti egész szám</translation>
    </message>
</context>
</TS>
