<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="te">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>వాల్ట్ ప్రస్తుతం వినియోగంలో ఉంది. Kestravond Password యొక్క ఇతర కాపీలను మూసివేసి, మళ్లీ ప్రయత్నించండి.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>వాల్ట్ లాక్ అయి ఉంది.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>మిమ్మల్ని వెరిఫై చేయడం కుదరలేదు, కాబట్టి ఏదీ తెరవబడలేదు.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>మిమ్మల్ని వెరిఫై చేయడానికి ఈ కంప్యూటర్‌లో వేలిముద్ర గానీ లాగిన్ పాస్‌వర్డ్ గానీ లేదు, కాబట్టి వాల్ట్ లాక్‌లోనే ఉంటుంది.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>సేవ్ చేసిన వాల్ట్‌ను చదవడం సాధ్యం కాలేదు. దాన్ని ఉన్నది ఉన్నట్టే వదిలేశాం, వాల్ట్ లాక్‌లోనే ఉంటుంది.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>ఆ లాగిన్ ఇప్పుడు లేదు.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>ఈ లాగిన్ ఏ వెబ్‌సైట్ లేదా యాప్ కోసమో ఎంటర్ చేయండి.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>పాస్‌వర్డ్‌ను ఎంటర్ చేయండి.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>ఫీల్డ్‌లలో ఒకటి చాలా పొడవుగా ఉంది.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>వెబ్‌సైట్, యూజర్‌నేమ్, ఈమెయిల్ అడ్రస్‌లలో లైన్ బ్రేక్‌లు ఉండకూడదు.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>నోట్స్ చాలా పొడవుగా ఉన్నాయి.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 లాగిన్ సింక్ అయింది.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 లాగిన్ సింక్ అయింది. %lld ఈ కంప్యూటర్‌లో మాత్రమే ఉంచబడ్డాయి (యాప్ పేరు ఉంది లేదా ఖాతా వివరాలు లేవు).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld లాగిన్‌లు సింక్ అయ్యాయి.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld లాగిన్‌లు సింక్ అయ్యాయి. %2$lld ఈ కంప్యూటర్‌లో మాత్రమే ఉంచబడ్డాయి (యాప్ పేరు ఉంది లేదా ఖాతా వివరాలు లేవు).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>డిస్‌కనెక్ట్ అయింది. మీ లోకల్ లాగిన్‌లు, ఎన్‌క్రిప్ట్ చేసిన కాపీ ఇప్పటికీ అందుబాటులో ఉన్నాయి.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>రికవరీ కీ 45 సెకన్ల పాటు కాపీ చేయబడింది.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>ఈ ఫోల్డర్ అందుబాటులో లేదు. మీ ఫైల్ మేనేజర్‌లో దాన్ని మళ్లీ కనెక్ట్ చేయండి లేదా “ఫోల్డర్‌ను మార్చండి”ని ఎంచుకోండి.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>సింక్ పూర్తి కాలేదు. మీ కనెక్షన్ లేదా ఫోల్డర్‌ను చెక్ చేసి, మళ్లీ ప్రయత్నించండి.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>కొన్ని ఐటెమ్‌లకు ఇంకా మెరుగైన కీరింగ్ రక్షణ అవసరం. మీరు తదుపరిసారి అన్‌లాక్ చేసినప్పుడు Kestravond Password మళ్లీ ప్రయత్నిస్తుంది.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>మీ వాల్ట్ మారింది. మీ తాజా మార్పులను చేర్చడానికి మళ్లీ సింక్ చేయండి.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>సింక్ అయిన రెండు లాగిన్‌లకు ఒకే ID ఉంది. ఏదీ మార్చబడలేదు.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>ఇది వేరే సింక్ అయిన వాల్ట్. ఖాతాను లేదా ఎంచుకున్న ఫోల్డర్‌ను చెక్ చేయండి.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>మీ మరో పరికరం నుండి 44 అక్షరాల రికవరీ కీని ఎంటర్ చేయండి, లేదా కొత్త వాల్ట్ కోసం కీని క్రియేట్ చేయండి.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>ఈ వాల్ట్‌లో చదవలేని లేదా డూప్లికేట్ రికార్డ్‌లు ఉన్నాయి. ఏదీ దిగుమతి చేయబడలేదు.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>ఈ కీతో సింక్ అయిన వాల్ట్‌ను తెరవడం కుదరలేదు. మీ రికవరీ కీని చెక్ చేయండి. సింక్ అయిన కాపీ ఉన్నది ఉన్నట్టే ఉంది.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>ఈ వాల్ట్ 4 MB సింక్ పరిమితిని మించిపోయింది.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>మరో పరికరం వాల్ట్‌ను అప్‌డేట్ చేసింది. తాజా కాపీని విలీనం చేయడానికి “ఇప్పుడే సింక్ చేయండి”ని క్లిక్ చేయండి.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>మునుపటి సింక్ అయిన వాల్ట్ కనిపించడం లేదు. ఫైల్‌ను రీస్టోర్ చేయండి లేదా సరైన గమ్యస్థానానికి మళ్లీ కనెక్ట్ చేయండి.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>మీ సింక్ ఫోల్డర్‌లో ఈ వాల్ట్ యొక్క పరస్పర విరుద్ధమైన కాపీలు ఉన్నాయి. మళ్లీ సింక్ చేసే ముందు, మీ ఫైల్ మేనేజర్‌లో మీకు కావలసిన కాపీని ఉంచి, మరొకదాన్ని తీసివేయండి.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>మీ సింక్ క్లయింట్ ఇంకా మీ వాల్ట్‌ను ఈ కంప్యూటర్‌కు డౌన్‌లోడ్ చేయలేదు. ఫైల్ డౌన్‌లోడ్ అయ్యేవరకు ఆగి, ఆపై “ఇప్పుడే సింక్ చేయండి”ని మళ్లీ ప్రయత్నించండి.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>ఖాతా ఈ పరికర టోకెన్‌ను ఆమోదించలేదు. మీ Kestravond ఖాతాలో కొత్త టోకెన్‌ను పొందండి.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>సింక్ సర్వీస్ అభ్యర్థనను పూర్తి చేయలేకపోయింది. సర్వర్ అందుబాటులోకి వచ్చాక మళ్లీ ప్రయత్నించండి.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>చెక్ చేయడానికి చాలా సమయం పట్టడంతో ఆపివేయబడింది. ఏమీ తెలియలేదు.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwnedను చేరుకోలేకపోయాం. ఏమీ తెలియలేదు.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned ప్రస్తుతం బిజీగా ఉంది. ఏమీ తెలియలేదు. ఒక నిమిషం తర్వాత మళ్లీ ప్రయత్నించండి.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned ఎర్రర్‌ను అందించింది. ఏమీ తెలియలేదు.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>సమాధానాన్ని చదవలేకపోయాం, కాబట్టి ఫలితం లేదు.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>మీ పాస్‌వర్డ్ వాల్ట్‌ను అన్‌లాక్ చేయడానికి</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>సేవ్ చేసిన పాస్‌వర్డ్‌ను చూపడానికి</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>సేవ్ చేసిన లాగిన్‌ను మార్చడానికి</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>సేవ్ చేసిన లాగిన్‌ను తొలగించడానికి</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>మీ వాల్ట్‌లోకి లాగిన్‌లను దిగుమతి చేయడానికి</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>పాస్‌వర్డ్ సింక్‌ను మేనేజ్ చేయడానికి</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>మీరు సేవ్ చేసిన లాగిన్‌లను సింక్ చేయడానికి</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>ఫోల్డర్‌ను ఉపయోగించండి</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>సింక్ ఫోల్డర్</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond ఖాతా</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>పాస్‌వర్డ్ కాపీ అయింది. 60 సెకన్లలో ఇది క్లిప్‌బోర్డ్ నుండి తీసివేయబడుతుంది.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>యూజర్‌నేమ్ కాపీ అయింది.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>ఈమెయిల్ అడ్రస్ కాపీ అయింది.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>కాపీ చేయడం కుదరలేదు. మళ్లీ ప్రయత్నించండి.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>అది పని చేయలేదు. ఏదీ మార్చబడలేదు.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>అది పని చేయలేదు. ఏదీ సేవ్ కాలేదు.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>లాగిన్ సేవ్ అయింది.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>లాగిన్ అప్‌డేట్ అయింది.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>లాగిన్ తొలగించబడింది.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>ఆ ఫైల్‌లో లాగిన్‌లు ఏవీ కనుగొనబడలేదు.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>దిగుమతి చేసిన లాగిన్‌లు: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>దిగుమతి చేసిన లాగిన్‌లు: %d. వాటి వన్-టైమ్ కోడ్‌లు Kestravond® Authenticator కోసం ఉంచబడ్డాయి.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>చెక్‌ను రన్ చేయడం కుదరలేదు.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>రిలే అడ్రస్‌ను ఎంటర్ చేయండి, ఉదా. https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>ఇది వెబ్ అడ్రస్ కాదు. https://relay.example.com ప్రయత్నించండి.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>HTTPSను ఉపయోగించండి. సాధారణ HTTP ఈ కంప్యూటర్‌లోని localhost కోసం మాత్రమే ఆమోదించబడుతుంది.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>యూజర్‌నేమ్ లేదా పాస్‌వర్డ్ ఏదీ చేర్చవద్దు. సైన్ ఇన్ బ్రౌజర్‌లోనే జరుగుతుంది.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>పాత్, క్వెరీ లేదా ఫ్రాగ్మెంట్ లేకుండా అడ్రస్‌ను మాత్రమే ఉపయోగించండి.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Kestravond® Passwordను తెరవండి…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>వాల్ట్‌ను లాక్ చేయండి</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>ఆమోదాల ఇన్‌బాక్స్‌ను తెరవండి</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Kestravond Password నుండి నిష్క్రమించండి</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>వాల్ట్ అన్‌లాక్ అయింది</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>వాల్ట్ లాక్ అయింది</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>లాగిన్‌లను సెర్చ్ చేయండి</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>కాపీ చేయండి</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>పాస్‌వర్డ్‌ను కాపీ చేయండి</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>లాగిన్‌లను దిగుమతి చేయండి…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>మీ పాస్‌వర్డ్‌లు ఇప్పుడు ఎక్కడ ఉన్నాయి?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>ఇన్‌స్టాల్ అయింది</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>ఇన్‌స్టాల్ కాలేదు</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>ఇతర యాప్</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>నేరుగా దిగుమతి చేయండి</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>ఫైల్‌తో</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password ఈ కంప్యూటర్‌లో %@లో సేవ్ చేసిన లాగిన్‌లను చదువుతుంది.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>మీ కీరింగ్ ముందుగా దాన్ని అన్‌లాక్ చేయమని అడగవచ్చు.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>%@ను తెరవండి.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>%@ను ఎంచుకోండి.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>ఫైల్‌ను మీ డెస్క్‌టాప్‌లో సేవ్ చేయండి.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>ఇక్కడికి తిరిగి వచ్చి, ఆ ఫైల్‌ను ఎంచుకోండి.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>ఇతర యాప్ నుండి మీ పాస్‌వర్డ్‌లను CSV ఫైల్‌గా ఎగుమతి చేయండి.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>తెరవండి</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>తర్వాత ఫైల్‌ను తొలగించండి. దాన్ని తెరిచిన ఎవరైనా మీ పాస్‌వర్డ్‌లను చదవగలరు.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>రద్దు చేయండి</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>%@ నుండి దిగుమతి చేయండి</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>ఫైల్‌ను ఎంచుకోండి…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>%@లో సేవ్ చేసిన లాగిన్‌లు ఏవీ కనుగొనబడలేదు.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>అనుమతి ఇవ్వలేదు, కాబట్టి ఏదీ దిగుమతి చేయబడలేదు.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>%@లో సేవ్ చేసిన లాగిన్‌లను చదవడం కుదరలేదు. బదులుగా ఫైల్‌తో దిగుమతి చేయండి.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>పాస్‌వర్డ్‌లను సింక్ చేయండి</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>పూర్తయింది</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>సింక్ విధానం</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>యూజర్‌నేమ్ లేదా ఈమెయిల్ అడ్రస్ ఉన్న వెబ్‌సైట్ లాగిన్‌లు సింక్ కాగలవు. ఇతర లాగిన్‌లు ఈ కంప్యూటర్‌లోనే ఉంటాయి.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Kestravond Quorlenలో పరికరాలను మేనేజ్ చేయండి</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Kestravond Quorlen నుండి పరికర టోకెన్</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>ప్రతి పరికరంలో, మీ సింక్ క్లయింట్ అప్‌డేట్‌గా ఉంచే అదే సింక్ ఫోల్డర్‌ను ఎంచుకోండి. లోకల్ ఫోల్డర్ అయితే ఎన్‌క్రిప్ట్ చేసిన ఫైల్ ఈ కంప్యూటర్‌లోనే ఉంటుంది.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>ఫోల్డర్‌ను ఎంచుకోండి…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>రికవరీ కీ</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>మీ మరో పరికరంలోని కీని ఉపయోగించండి, లేదా మొదటి సింక్ కోసం కీని క్రియేట్ చేయండి. దాని కాపీని ఉంచుకోండి. కనెక్ట్ చేస్తే కొత్తగా విలీనం మొదలవుతుంది, మరో పరికరంలో తొలగించిన లాగిన్‌లు తిరిగి రావచ్చు.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>రికవరీ కీని క్రియేట్ చేయండి</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>కీని దాచండి</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>కీని చూపండి</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>కీని కాపీ చేయండి</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>మార్పులను రద్దు చేయండి</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>పరికర టోకెన్‌ను మార్చండి…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>ఫోల్డర్‌ను మార్చండి…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>డిస్‌కనెక్ట్ చేయండి…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>ఇప్పుడే సింక్ చేయండి</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>సింక్ అవుతోంది…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>కొత్తగా విలీనం మొదలుపెట్టాలా?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>కొత్తగా విలీనం చేయండి</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>ఈ కనెక్షన్‌లో వేరే లేదా వెరిఫై చేయని వాల్ట్ ఉంది. ఒక పరికరంలో తొలగించిన లాగిన్‌లు మరొకదాని నుండి తిరిగి రావచ్చు.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>ఈ కంప్యూటర్‌ను డిస్‌కనెక్ట్ చేయాలా?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>డిస్‌కనెక్ట్ చేయండి</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>దీని వల్ల సేవ్ చేసిన కనెక్షన్, రికవరీ కీ ఈ కంప్యూటర్ నుండి తీసివేయబడతాయి. మళ్లీ కనెక్ట్ చేయడానికి కీ కాపీని ఉంచుకోండి.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>కాపీ అయింది</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>పాస్‌వర్డ్‌ను దాచండి</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>పాస్‌వర్డ్‌ను చూపండి</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>అంచనా వేసిన బలం</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>చాలా బలహీనం</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>బలహీనం</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>పర్వాలేదు</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>బలమైనది</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>చాలా బలమైనది</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>రేటింగ్ లేదు</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>తెలిసిన డేటా లీక్‌లను చెక్ చేయండి</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>ఈ పాస్‌వర్డ్‌ను Have I Been Pwnedలో చెక్ చేయండి. దాని హ్యాష్‌లోని మొదటి ఐదు అక్షరాలు మాత్రమే మీ కంప్యూటర్ నుండి బయటకు వెళ్తాయి.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Have I Been Pwnedతో చెక్ చేస్తోంది…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>ఈ పాస్‌వర్డ్ తెలిసిన డేటా లీక్‌లలో ఒకసారి కనిపించింది. కొత్త పాస్‌వర్డ్‌ను ఎంచుకుని, దీన్ని ఉపయోగించే ప్రతిచోటా మార్చండి.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>ఈ పాస్‌వర్డ్ తెలిసిన డేటా లీక్‌లలో %lld సార్లు కనిపించింది. కొత్త పాస్‌వర్డ్‌ను ఎంచుకుని, దీన్ని ఉపయోగించే ప్రతిచోటా మార్చండి.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>తెలిసిన డేటా లీక్‌లలో సరిపోలేవి ఏవీ లేవు. అయినా ఇతర మార్గాల్లో బయటపడి ఉండే అవకాశం ఉంది.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>వాల్ట్ త్వరలో లాక్ అవుతుంది. దాన్ని తెరిచి ఉంచడానికి ఎడిట్ చేయడం కొనసాగించండి.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>ఎడిట్ చేయడం కొనసాగించండి</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>లాగిన్‌ను జోడించండి</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>లాగిన్‌ను ఎడిట్ చేయండి</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>వెబ్‌సైట్</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>యూజర్‌నేమ్</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>ఈమెయిల్ అడ్రస్</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>పాస్‌వర్డ్</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>పాస్‌వర్డ్‌ను రూపొందించండి</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>మరిన్ని ఆప్షన్‌లు</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>పేరు</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>చిహ్నం</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>నోట్స్</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>చిత్రాన్ని ఎంచుకోండి…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>చిత్రాన్ని తీసివేయండి</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>ఆ చిత్రాన్ని ఉపయోగించడం కుదరలేదు.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>5 నిమిషాలు ఎలాంటి యాక్టివిటీ లేకపోతే వాల్ట్ లాక్ అవుతుంది. సేవ్ చేయని మార్పులు పోతాయి.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>సేవ్ చేయండి</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>లాక్ చేయండి</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>సెట్టింగ్‌లు</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>రూపం</translation>
        </message>
        <message>
            <source>System</source>
            <translation>సిస్టమ్</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>లైట్</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>డార్క్</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>సౌండ్ ఎఫెక్ట్‌లు</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>రిలే URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>లోకల్ రిలేను ఉపయోగించండి</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>సెర్చ్ చేయండి</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>సెర్చ్‌ను క్లియర్ చేయండి</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>సింక్</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>సరిపోలేవి లేవు</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>ఖాతా వివరాలు లేవు</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>లాగిన్‌ను ఎంచుకోండి</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>చూడటానికి లేదా కాపీ చేయడానికి ఎడమ వైపున ఉన్న లాగిన్‌ను ఎంచుకోండి.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>మీ వాల్ట్ ఖాళీగా ఉంది</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>కాపలా కాయడానికి ఇంకా ఏమీ లేదు. ఒక లాగిన్‌ను జోడించి, ఈ తలుపుకు పని ఇవ్వండి.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>పాస్‌వర్డ్ దాచబడింది</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>వన్-టైమ్ కోడ్</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Kestravond® Authenticator కోసం ఉంచబడింది.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Authenticatorను పొందండి</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>యూజర్‌నేమ్‌ను కాపీ చేయండి</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>ఈమెయిల్ అడ్రస్‌ను కాపీ చేయండి</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>ఎడిట్ చేయండి…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>తొలగించండి…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>సేవ్ చేసిన పాస్‌వర్డ్‌ను చెక్ చేయడానికి</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>వెనుకకు</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>ఈ లాగిన్‌ను తొలగించాలా?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>ఇది ఈ కంప్యూటర్ వాల్ట్ నుండి తీసివేయబడుతుంది, తిరిగి తీసుకురావడం సాధ్యం కాదు.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>తొలగించండి</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>అన్‌లాక్ చేయండి…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>దీన్ని తెరవడానికి మీ వేలిముద్రతో లేదా లాగిన్ పాస్‌వర్డ్‌తో వెరిఫై చేయండి.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>దీన్ని తెరవడానికి మీ లాగిన్ పాస్‌వర్డ్‌తో వెరిఫై చేయండి.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>కొనసాగించండి</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>మిమ్మల్ని ధృవీకరించే సహాయక ప్రోగ్రామ్ ఈ ఇన్‌స్టాలేషన్‌లో లేదు, కాబట్టి వాల్ట్ లాక్ చేయబడే ఉంటుంది. దీన్ని సరిచేయడానికి Kestravond Passwordను మళ్లీ ఇన్‌స్టాల్ చేయండి.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>మీ సెట్టింగ్‌లను చదవడం సాధ్యం కాలేదు, కాబట్టి డిఫాల్ట్ సెట్టింగ్‌లు ఉపయోగంలో ఉన్నాయి మరియు Kestravond Password మళ్లీ ప్రారంభమయ్యే వరకు వెబ్‌సైట్ చిహ్నాలు ఆఫ్‌లో ఉంటాయి. పాడైన ఫైల్ పేరు %@ గా మార్చబడింది.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>మీ సెట్టింగ్‌లను చదవడం సాధ్యం కాలేదు, కాబట్టి డిఫాల్ట్ సెట్టింగ్‌లు ఉపయోగంలో ఉన్నాయి మరియు Kestravond Password మళ్లీ ప్రారంభమయ్యే వరకు వెబ్‌సైట్ చిహ్నాలు ఆఫ్‌లో ఉంటాయి. సెట్టింగ్‌ల ఫైల్‌ను ఉన్నది ఉన్నట్లుగా వదిలేశాము.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>వెబ్‌సైట్ చిహ్నాల సెట్టింగ్‌ను చదవడం సాధ్యం కాలేదు, కాబట్టి Kestravond Password మళ్లీ ప్రారంభమయ్యే వరకు వెబ్‌సైట్ చిహ్నాలు ఆఫ్‌లో ఉంటాయి.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>కీరింగ్ లాక్ అయి ఉంది. దాన్ని అన్‌లాక్ చేసి మళ్లీ ప్రయత్నించండి. ఏదీ మార్చబడలేదు.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>కీరింగ్‌లో వాల్ట్ అంశం లేదు. ఏదీ మార్చబడలేదు.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>ఈలోగా మరో ప్రోగ్రామ్ కీరింగ్‌లోని వాల్ట్‌ను మార్చింది. ఏదీ మార్చబడలేదు.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>కీరింగ్ సేవ ఏదీ అందుబాటులో లేదు. ఒకదాన్ని ప్రారంభించి మళ్లీ ప్రయత్నించండి. ఏదీ మార్చబడలేదు.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>కీరింగ్ సమయానికి స్పందించలేదు. కాసేపటి తర్వాత మళ్లీ ప్రయత్నించండి. ఏదీ మార్చబడలేదు.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>డిస్క్ నిండిపోయినందున కీరింగ్ సేవ్ చేయలేకపోయింది. ఏదీ మార్చబడలేదు.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>కీరింగ్ అభ్యర్థనను పూర్తి చేయలేకపోయింది. తర్వాత మళ్లీ ప్రయత్నించండి. ఏదీ మార్చబడలేదు.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>కీరింగ్ అభ్యర్థనను తిరస్కరించింది. ఏదీ మార్చబడలేదు.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password %@ అనుమతి కోరుతోంది.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>సేవ్ చేసిన పాస్‌వర్డ్‌ను కాపీ చేయడానికి</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>సేవ్ చేసిన లాగిన్‌ను ఎడిట్ చేయడానికి</translation>
        </message>
    </context>
    <context>
        <name>Shell</name>
        <message>
            <source>Kestravond Password</source>
            <translation>Kestravond Password</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>సెట్టింగ్‌లు</translation>
        </message>
        <message>
            <source>File</source>
            <translation>ఫైల్</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>లాగిన్‌ను జోడించండి</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>లాగిన్‌లను దిగుమతి చేయండి…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>ఎడిట్</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>చర్య రద్దు చేయండి</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>మళ్లీ చేయండి</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>కత్తిరించండి</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>పేస్ట్ చేయండి</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>అన్నీ ఎంచుకోండి</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>విండో</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>మూసివేయండి</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>ఆమోదాల ఇన్‌బాక్స్‌ను తెరవడం కుదరలేదు</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>ఏ బ్రౌజర్ కూడా %@ను ఆమోదించలేదు. రిలే URLను, మీ డిఫాల్ట్ బ్రౌజర్‌ను చెక్ చేయండి.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>ఆ ఫైల్‌ను చదవడం కుదరలేదు.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>ఆ ఫైల్ చదవడానికి మరీ పెద్దది లేదా మరీ లోతుగా నెస్ట్ చేయబడింది, కాబట్టి ఏదీ దిగుమతి చేయబడలేదు.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>భాష</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>మూసివేయండి</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>భాషలను సెర్చ్ చేయండి</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>పరికర భాషను ఉపయోగించండి</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>సరిపోలే భాషలు లేవు</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>మీ పాస్‌వర్డ్ వాల్ట్</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>మీ వెబ్‌సైట్ లాగిన్‌లను ఇక్కడ సేవ్ చేయండి. అవసరమైనప్పుడు మీ పరికరంతో వాల్ట్‌ను తెరవండి.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>ప్రతి సైన్ ఇన్‌ను మీరే ఆమోదిస్తారు</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>ఏదైనా అసిస్టెంట్ సైన్ ఇన్ చేయడానికి అడిగినప్పుడు, నిర్ణయం తీసుకునే ముందు వెబ్‌సైట్, ఖాతా, పనిని పరిశీలించండి.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>మీ మొదటి లాగిన్‌ను సేవ్ చేయండి</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>మీ వాల్ట్‌ను తెరిచి, “లాగిన్‌ను జోడించండి”ని ఎంచుకోండి. సేవ్ చేసేటప్పుడు పాస్‌వర్డ్‌ను ఎంటర్ చేయవచ్చు లేదా కొత్తది రూపొందించవచ్చు.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>తిరిగి స్వాగతం</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>దశ %1$@/%2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>కొనసాగించండి</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>వాల్ట్‌ను తెరవండి</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>వాల్ట్ తలుపు తెరవండి</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>వెనుకకు</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>పరిచయాన్ని దాటవేయండి</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>ఆడియోను మ్యూట్ చేయండి</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>ఆడియోను ఆన్ చేయండి</translation>
        </message>
    </context>
</TS>
