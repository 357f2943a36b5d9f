<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en">
<context>
    <name>ConcordanceModel</name>
    <message>
        <source>Root</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>%1 is too large for the editor (%2 bytes; at most %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translated files(*.trd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a translated file<byte value="xd"/>
Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING!  You are trying open a wrong kind of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input lines will be folded to fit text-box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File/Drive Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save text on Write-Pads?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before Opening a New-File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to make a backup of your work?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before Exiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description of problem: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large for the editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds binary data (NUL bytes), not key text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file changed while it was read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not enough memory to read the file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileFacts</name>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReadOnly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OS/2 16-Bit Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win16 Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOS Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileProblems</name>
    <message>
        <source>File not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindTexts</name>
    <message>
        <source>Waiting ....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Found at Line: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace-Once at Line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace-All %1 Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up-count=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down-count=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All-count=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Line= %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find What?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count What?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace What?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t search empty string. Retry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Find String</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontInformation</name>
    <message>
        <source> Color has:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FONT NAME: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... is a TrueType font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... is a fixed pitch font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... is a variable pitch font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... is a vector font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height= </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Av char width= </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max char width= </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascent= </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descent= </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Leading= </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Leading= </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight= </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First char= </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last char= </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Char </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Char Background </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expo&amp;rt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;onts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left to Right Justify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right to Left Justify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as Unicode Ro&amp;vás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Sc&amp;reen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselec&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh &amp;Write Pads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture &amp;Runic Write Pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Key Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concord&amp;ance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Inde&amp;x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;unrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mo&amp;onrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WYSWYG Font Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Justify Left-To-Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-To-Left JustifyText</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count Text Occurances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Selected Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste From Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Write Pads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Keyboard Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concordance and Statisistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise/Set Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moonrise/Set Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Runic Write-pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDITOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runic text picture has been captured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAY PROCEED WITH PASTING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recovery copy is kept: another editor keeps one, or %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovery copy not written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runic write pad (*.svg *.pdf *.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hungarian write pad (*.svg *.pdf *.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied as Unicode rovás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not pasted: %1 character(s) without a key, the first %2 on line %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unicode Rovás Mar&amp;ks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-to-Left &amp;Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-to-Left &amp;Embedding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;Spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &amp;Misspelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concordance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find and replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moonrise and moonset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise and sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone and clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing direction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Talverin Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistogramPicture</name>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoFormat</name>
    <message>
        <source> Hrs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t increase more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t decrease more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hour(s) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Minute(s) &amp; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> East of Greenwitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Prime Meridian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> West of Greenwitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ns Every </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is removable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is fixed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is remote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is CD-ROM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is RAM disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is UNKNOWN.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputDecoding</name>
    <message>
        <source>1 byte could not be read and was replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes could not be read and were replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds binary data (NUL bytes), not text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputReader</name>
    <message>
        <source>the file changed while it was read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputText</name>
    <message>
        <source>Not enough memory to read the file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardKeys</name>
    <message>
        <source>Bk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space-Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pdn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>talverin: found no display to open its windows on; talverin-cli does the same work in batch without one (talverin-cli --help)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenAtStart</name>
    <message>
        <source>%1 was not opened: the unsaved text is on the Write-Pads.<byte value="xd"/>
Use File &gt; Open to add it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PadPicture</name>
    <message>
        <source>the name must end in .svg, .pdf or .png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a picture of %1 x %2 pixels is too large for PNG: use SVG or PDF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PadPrinter</name>
    <message>
        <source>The pad has no picture to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not begin a new sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintChoice</name>
    <message>
        <source> Current Screen-Page #:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Total # of Screen-Pages in Text: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>No printer is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description of problem: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Problem: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Problem</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramArgs</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only one document can be opened at a time</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>Text that was not saved was found from the last session.<byte value="xd"/>
Do you want it back on the Write-Pads?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Text Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy is too large (%1 bytes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory to read the copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy is damaged: it is not key text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another editor keeps the recovery copy.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket) and is not replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file name given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link another user made in a shared folder and is not followed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkyCharts</name>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkyTexts</name>
    <message>
        <source>Sun down all day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun up all day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Sunrise this date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sunset this date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon down all day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon up all day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No moonrise this date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No moonset this date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waxing Gibbus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waning Gibbus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth Radii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hrs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpellChecker</name>
    <message>
        <source>No Hungarian dictionary found: install the package hunspell-hu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hungarian dictionary cannot be read: reinstall the package hunspell-hu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hungarian dictionary&apos;s encoding is not known: reinstall the package hunspell-hu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScene</name>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing the runic and the Hungarian letters...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The longest word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  A longest word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vocabulary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total # of words:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest word&apos;s width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of longest words:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest word&apos;s width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most frequent width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of most frequent words:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source> Write-pad Size: %1 X %2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line: %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type-Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemFacts</name>
    <message>
        <source> Computer-name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Platform name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Major Version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Minor Version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Build: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Page size is: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Lowest memory address is at: &amp;H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Highest memory address is at: &amp;H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Number of processors in your PC: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Processor type &amp; ID#: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown processor type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranslationRun</name>
    <message>
        <source> Remaining:  %1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmConc</name>
    <message>
        <source>Insufficient data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough words in Write-Pads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONCORDANCE/HISTOGRAM/STATISTICS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concordance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HISTOGRAM: Word-Length v.s. Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Lenght (Characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Building tree, one moment please...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Preparing statistics, one moment please...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>FIND/REPLACE/COUNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace With:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count-Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Find / Replace / Count Status  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clic/ Drag to change Current Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Bottom </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Top  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmFormator</name>
    <message>
        <source>INPUT TEXT FORMATOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SELECT: Word and Line Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packed, no breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word break only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line break only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word and line breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SELECT: Line Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selections and continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmHuFontMaker</name>
    <message>
        <source>HUNGARIAN FONT MAKER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show available fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dispaly font information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Back Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change font back color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept current font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Selector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmKBoard</name>
    <message>
        <source>KEYBOARD LAYOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show key locations for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit and Navigate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hungarian Alphabet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runic Alphabet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Navigate keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift + Key press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double and long letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Singles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double and long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write direction LTR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write direction RTL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to Editor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPrinter</name>
    <message>
        <source>PRINT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sreen Page View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select which text to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select how much to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Page Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Current Page to End of Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current + Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmRuFonts</name>
    <message>
        <source>RUNIC FONT MAKER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font &quot;Magnifier&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size (Pixels) =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fore Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Font Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right To Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Right-to-Lelf font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left To Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Left-to-Right font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font &quot;Weight&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select font &quot;Weight&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lightest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heaviest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmTabs</name>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDITOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check latest upgrade on Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send an E-mail through Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Volume - Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk  Drive  Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sectors / Cluster: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes / Sector: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Clusters: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Clusters: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Free Bytes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Capacity (bytes):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage of Free Disk Space: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> [</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation cancelled.
Check your drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Drive Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phisical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total ( K Bytes):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available (K Bytes):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available (%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used (%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total (K Bytes):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INPUT:Observer&apos;s Location, Date, Time_Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  Longitude   +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUT: Observer&apos;s View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rise:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azimuth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> In Phase:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecliptic Longitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecliptic Latitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Age&quot; :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Appearance </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time_Offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Time +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Date +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-Latitude+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INPUT: Observer&apos;s Locatioin, Date, Time_Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Longitude +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUT: Observer&apos;s view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunlight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjsutment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Longitude (based on time zone):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged on for a Total of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about here:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmTranslator</name>
    <message>
        <source>Text files(*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRANSLATOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE IS LARGER THAN 32K. IF YOU CONTINUE
ONLY BELOW 32K WILL BE PROCESSED.

         CONTINUE ON?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (read as %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LONGEST LINE WON&apos;T FIT TABLEAU. INPUT TEXT LINES WILL BE FOLDED.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input File Informaion:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InputText Information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Total number of lines:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> # of printable characters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The longest line ( chars.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Number of words:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Text Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input File Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Remaining: 00% </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Now gathering input file information </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Now translating file  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talverin</name>
    <message>
        <source>%1 (try --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talverin-cli</name>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>latitude must be a number from -90 to 90, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>longitude must be a number from -180 to 180, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zone must be a number of hours from -12 to 12, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date must be a real date written YYYY-MM-DD, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: talverin-cli %1 --lat DEG --lon DEG --zone HOURS --date YYYY-MM-DD [--json]
  latitude north positive, longitude east positive, zone in hours added to
  local time to get universal time (positive west)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--columns needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than one FILE given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a FILE.trd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds a line break, which a search text cannot hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from needs a position of at least 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected FILE and 1 key text (try --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected FILE and %1 key texts (try --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text to find is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o OUT is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: talverin-cli find FILE.trd TEXT [--from POS] [--previous] [--columns N] [--json]
Runs one Find Next (or Find Previous) for the key text TEXT from position POS
(1-based, default 1) and prints &quot;Text Found at Line: n&quot; or &quot;Text Not Found&quot;.
Lines are the editor&apos;s display lines at N columns (default 55). Exit status 1
when the text is not found.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the output: standard output is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (try --help)</source>
        <translation>ismeretlen parancs: &apos;%1&apos; (lásd: --help)</translation>
    </message>
    <message>
        <source>not enough memory for the work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: talverin-cli render FILE.trd [--script runic|hungarian] [--direction rtl|ltr]
           [--cell PX] [--columns N] [--weight 1..10] [--font FAMILY] -o OUT.svg|OUT.pdf|OUT.png
Lay the document out on the pad grid as the editor does and draw it: the runic
glyphs from their strokes, the Hungarian letters in the font. Defaults: runic,
ltr, a cell of 18 pixels, 55 columns, weight 1.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--script is runic or hungarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--direction is rtl or ltr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--cell is a whole number of pixels from 4 to 2000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--weight is a whole number from 1 to 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected -o OUT.svg, OUT.pdf or OUT.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output&apos;s name must end in .svg, .pdf or .png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: talverin-cli spell KEYTEXT
  prints the Hungarian spelling of key text
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>talverin-cli spell: expected one KEYTEXT argument
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--mode is packed, word, line or word-and-line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--spacing is single or double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--limit needs a whole number of characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o needs a file name (or - for standard output)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an empty FILE name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a FILE to translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not enough memory for the key text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (read as %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: talverin-cli unicode FILE.trd [--capitals] [--marks none|rlm|embed] [-o OUT.txt]
Write a document&apos;s key text as Unicode Old Hungarian letters (UTF-8).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--marks is none, rlm or embed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a FILE.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:%2: %3 has no key-text character (--lenient skips such characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped %1 characters without a key-text character, the first on line %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not UTF-16 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: talverin-cli from-unicode FILE.txt [--lenient] [-o OUT.trd]
Turn text in Unicode Old Hungarian letters (UTF-8, or UTF-16 with its
byte-order mark) into key text.
A character without a key-text letter stops the work (exit status 1);
with --lenient it is skipped and counted.
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--columns needs a whole number from %1 to %2</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds &apos;%2&apos;, which is not a printable ASCII character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: talverin-cli count FILE.trd TEXT [--from POS] [--columns N] [--json]
Counts the key text TEXT above POS (every start up to POS, overlapping ones
too), below POS and in the whole document, as the find window&apos;s Up, Down and
All counts do, and prints Up-count=U, Down-count=D and All-count=A (an empty
TEXT counts 0).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: talverin-cli replace FILE.trd FIND WITH [--columns N] [--json] -o OUT.trd
Replaces every FIND by WITH (key texts; either may be empty) as the find window&apos;s
Replace All does, prints &quot;Replace-All N Times&quot; and writes the key text to
OUT.trd as Save writes it (OUT may be FILE itself; with -o - the key text goes
to standard output and the report to standard error). When nothing is replaced
and OUT is FILE itself, the file is left as it is.
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--dictionary needs a path</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
