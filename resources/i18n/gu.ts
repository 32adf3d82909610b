<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gu">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>વૉલ્ટ વ્યસ્ત છે. Kestravond Passwordની બીજી કોઈ કૉપિ બંધ કરો અને ફરી પ્રયાસ કરો.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>વૉલ્ટ લૉક છે.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>તમારી ચકાસણી થઈ નહીં, તેથી કંઈ ખોલવામાં આવ્યું નથી.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>આ કમ્પ્યૂટર પર તમારી ચકાસણી માટે ફિંગરપ્રિન્ટ કે લૉગિન પાસવર્ડ નથી, તેથી વૉલ્ટ લૉક જ રહેશે.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>સાચવેલું વૉલ્ટ વાંચી શકાયું નહીં. તેને જેમ હતું તેમ જ રાખ્યું છે અને વૉલ્ટ લૉક જ રહેશે.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>તે લૉગિન હવે અસ્તિત્વમાં નથી.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>આ લૉગિન કઈ વેબસાઇટ કે ઍપ માટે છે તે દાખલ કરો.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>પાસવર્ડ દાખલ કરો.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>કોઈ એક ફીલ્ડ ખૂબ લાંબું છે.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>વેબસાઇટ, વપરાશકર્તા નામ અને ઇમેઇલ સરનામામાં લાઇન બ્રેક હોઈ શકે નહીં.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>નોંધો ખૂબ લાંબી છે.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 લૉગિન સિંક થયું.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 લૉગિન સિંક થયું. %lld ફક્ત આ કમ્પ્યૂટર પર રાખ્યાં (ઍપનું નામ છે અથવા એકાઉન્ટની વિગતો નથી).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld લૉગિન સિંક થયાં.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld લૉગિન સિંક થયાં. %2$lld ફક્ત આ કમ્પ્યૂટર પર રાખ્યાં (ઍપનું નામ છે અથવા એકાઉન્ટની વિગતો નથી).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>ડિસ્કનેક્ટ થયું. તમારાં સ્થાનિક લૉગિન અને એન્ક્રિપ્ટ કરેલી કૉપિ હજી ઉપલબ્ધ છે.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>રિકવરી કી 45 સેકન્ડ માટે કૉપિ થઈ.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>આ ફોલ્ડર ઉપલબ્ધ નથી. તેને તમારા ફાઇલ મેનેજરમાં ફરી કનેક્ટ કરો અથવા “ફોલ્ડર બદલો” પસંદ કરો.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>સિંક પૂરું થઈ શક્યું નહીં. તમારું કનેક્શન કે ફોલ્ડર તપાસો અને ફરી પ્રયાસ કરો.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>કેટલીક આઇટમને હજી કીરિંગની સુધારેલી સુરક્ષાની જરૂર છે. આગલી વખતે તમે અનલૉક કરશો ત્યારે Kestravond Password ફરી પ્રયાસ કરશે.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>તમારું વૉલ્ટ બદલાયું છે. તમારા તાજેતરના ફેરફારો સામેલ કરવા ફરી સિંક કરો.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>સિંક થયેલાં બે લૉગિનની ID એક જ છે. કંઈ બદલાયું નથી.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>આ કોઈ બીજું સિંક થયેલું વૉલ્ટ છે. એકાઉન્ટ કે પસંદ કરેલું ફોલ્ડર તપાસો.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>તમારા બીજા ડિવાઇસમાંથી 44 અક્ષરની રિકવરી કી દાખલ કરો, અથવા નવા વૉલ્ટ માટે કી બનાવો.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>આ વૉલ્ટમાં વાંચી ન શકાય તેવા કે ડુપ્લિકેટ રેકોર્ડ છે. કંઈ ઇમ્પોર્ટ કરવામાં આવ્યું નથી.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>આ કી વડે સિંક થયેલું વૉલ્ટ ખૂલી શક્યું નહીં. તમારી રિકવરી કી તપાસો. સિંક થયેલી કૉપિ જેમ હતી તેમ જ રાખી છે.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>આ વૉલ્ટ સિંકની 4 MBની મર્યાદા કરતાં મોટું છે.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>બીજા ડિવાઇસે વૉલ્ટ અપડેટ કર્યું છે. નવી કૉપિ મર્જ કરવા “હમણાં સિંક કરો” પર ક્લિક કરો.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>અગાઉનું સિંક થયેલું વૉલ્ટ મળતું નથી. ફાઇલ પાછી લાવો અથવા સાચા સ્થાન સાથે ફરી કનેક્ટ કરો.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>તમારા સિંક ફોલ્ડરમાં આ વૉલ્ટની એકબીજા સાથે અથડાતી કૉપિ છે. ફરી સિંક કરતાં પહેલાં તમારા ફાઇલ મેનેજરમાં જોઈતી કૉપિ રાખો અને બીજી દૂર કરો.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>તમારા સિંક ક્લાયન્ટે હજી આ કમ્પ્યૂટર પર તમારું વૉલ્ટ ડાઉનલોડ કર્યું નથી. ફાઇલ ડાઉનલોડ થવા દો, પછી ફરી “હમણાં સિંક કરો” અજમાવો.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>એકાઉન્ટે આ ડિવાઇસ ટોકન સ્વીકાર્યું નહીં. તમારા Kestravond એકાઉન્ટમાંથી નવું ટોકન મેળવો.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>સિંક સેવા વિનંતી પૂરી કરી શકી નહીં. સર્વર ઉપલબ્ધ થાય ત્યારે ફરી પ્રયાસ કરો.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>તપાસમાં ખૂબ વધુ સમય લાગ્યો, તેથી તેને અટકાવી. કંઈ જાણવા મળ્યું નથી.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned સુધી પહોંચી શકાયું નહીં. કંઈ જાણવા મળ્યું નથી.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned અત્યારે વ્યસ્ત છે. કંઈ જાણવા મળ્યું નથી. એક મિનિટ પછી ફરી પ્રયાસ કરો.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned એ ભૂલ પરત કરી. કંઈ જાણવા મળ્યું નથી.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>જવાબ વાંચી શકાયો નહીં, તેથી કોઈ પરિણામ નથી.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>તમારું પાસવર્ડ વૉલ્ટ અનલૉક કરવું</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>સાચવેલો પાસવર્ડ બતાવવો</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>સાચવેલું લૉગિન બદલવું</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>સાચવેલું લૉગિન ડિલીટ કરવું</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>તમારા વૉલ્ટમાં લૉગિન ઇમ્પોર્ટ કરવાં</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>પાસવર્ડ સિંક મેનેજ કરવું</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>તમારાં સાચવેલાં લૉગિન સિંક કરવાં</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>ફોલ્ડર વાપરો</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>સિંક ફોલ્ડર</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond એકાઉન્ટ</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>પાસવર્ડ કૉપિ થયો. 60 સેકન્ડમાં તેને ક્લિપબોર્ડમાંથી દૂર કરવામાં આવશે.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>વપરાશકર્તા નામ કૉપિ થયું.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>ઇમેઇલ સરનામું કૉપિ થયું.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>કૉપિ થઈ શક્યું નહીં. ફરી પ્રયાસ કરો.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>તે કામ ન કર્યું. કંઈ બદલાયું નથી.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>તે કામ ન કર્યું. કંઈ સાચવ્યું નથી.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>લૉગિન સાચવ્યું.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>લૉગિન અપડેટ કર્યું.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>લૉગિન ડિલીટ કર્યું.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>તે ફાઇલમાં કોઈ લૉગિન મળ્યાં નથી.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>ઇમ્પોર્ટ કરેલાં લૉગિન: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>ઇમ્પોર્ટ કરેલાં લૉગિન: %d. તેમના વન-ટાઇમ કોડ Kestravond® Authenticator માટે રાખ્યા છે.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>તપાસ ચલાવી શકાઈ નહીં.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>રિલે સરનામું દાખલ કરો, જેમ કે https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>આ વેબ સરનામું નથી. https://relay.example.com અજમાવો.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>HTTPS વાપરો. સાદું HTTP ફક્ત આ કમ્પ્યૂટર પરના localhost માટે જ સ્વીકાર્ય છે.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>કોઈ વપરાશકર્તા નામ કે પાસવર્ડ ઉમેરશો નહીં. સાઇન-ઇન બ્રાઉઝરમાં જ થાય છે.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>પાથ, ક્વેરી કે ફ્રેગમેન્ટ વગર ફક્ત સરનામું વાપરો.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Kestravond® Password ખોલો…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>વૉલ્ટ લૉક કરો</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>મંજૂરી ઇનબૉક્સ ખોલો</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Kestravond Password બંધ કરો</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>વૉલ્ટ અનલૉક છે</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>વૉલ્ટ લૉક છે</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>લૉગિન શોધો</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>કૉપિ કરો</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>પાસવર્ડ કૉપિ કરો</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>લૉગિન ઇમ્પોર્ટ કરો…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>તમારા પાસવર્ડ અત્યારે ક્યાં છે?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>ઇન્સ્ટૉલ કરેલું</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>ઇન્સ્ટૉલ કરેલું નથી</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>બીજી ઍપ</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>સીધું ઇમ્પોર્ટ કરો</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>ફાઇલ વડે</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password આ કમ્પ્યૂટર પર %@માં સાચવેલાં લૉગિન વાંચે છે.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>તમારું કીરિંગ પહેલાં તેને અનલૉક કરવાનું કહી શકે છે.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>%@ ખોલો.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>%@ પસંદ કરો.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>ફાઇલ તમારા ડેસ્કટૉપ પર સાચવો.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>અહીં પાછા આવો અને તે ફાઇલ પસંદ કરો.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>બીજી ઍપમાંથી તમારા પાસવર્ડ CSV ફાઇલ તરીકે એક્સપોર્ટ કરો.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>ખોલો</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>પછીથી ફાઇલ ડિલીટ કરો. જે કોઈ તેને ખોલે તે તમારા પાસવર્ડ વાંચી શકે છે.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>રદ કરો</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>%@માંથી ઇમ્પોર્ટ કરો</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>ફાઇલ પસંદ કરો…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>%@માં કોઈ સાચવેલાં લૉગિન મળ્યાં નથી.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>પરવાનગી મળી નહીં, તેથી કંઈ ઇમ્પોર્ટ કરવામાં આવ્યું નથી.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>%@માં સાચવેલાં લૉગિન વાંચી શકાયાં નહીં. તેના બદલે ફાઇલ વડે ઇમ્પોર્ટ કરો.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>પાસવર્ડ સિંક કરો</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>થઈ ગયું</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>સિંકની રીત</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>વપરાશકર્તા નામ કે ઇમેઇલ સરનામું ધરાવતાં વેબસાઇટ લૉગિન સિંક થઈ શકે છે. બાકીનાં લૉગિન આ કમ્પ્યૂટર પર જ રહે છે.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Kestravond Quorlenમાં ડિવાઇસ મેનેજ કરો</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Kestravond Quorlenમાંથી મળેલું ડિવાઇસ ટોકન</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>દરેક ડિવાઇસ પર એ જ સિંક ફોલ્ડર પસંદ કરો, જેને તમારું સિંક ક્લાયન્ટ અપ-ટુ-ડેટ રાખે છે. સ્થાનિક ફોલ્ડરમાં એન્ક્રિપ્ટ કરેલી ફાઇલ આ કમ્પ્યૂટર પર જ રહે છે.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>ફોલ્ડર પસંદ કરો…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>રિકવરી કી</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>તમારા બીજા ડિવાઇસની કી વાપરો, અથવા પહેલા સિંક માટે કી બનાવો. તેની એક કૉપિ રાખો. કનેક્ટ કરવાથી નવેસરથી મર્જ શરૂ થાય છે અને બીજા ડિવાઇસ પર ડિલીટ કરેલાં લૉગિન પાછાં આવી શકે છે.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>રિકવરી કી બનાવો</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>કી છુપાવો</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>કી બતાવો</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>કી કૉપિ કરો</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>ફેરફારો રદ કરો</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>ડિવાઇસ ટોકન બદલો…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>ફોલ્ડર બદલો…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>ડિસ્કનેક્ટ કરો…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>હમણાં સિંક કરો</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>સિંક થઈ રહ્યું છે…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>નવેસરથી મર્જ શરૂ કરીએ?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>નવેસરથી મર્જ કરો</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>આ કનેક્શનમાં બીજું કે ચકાસ્યા વગરનું વૉલ્ટ છે. એક ડિવાઇસ પર ડિલીટ કરેલાં લૉગિન બીજામાંથી પાછાં આવી શકે છે.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>આ કમ્પ્યૂટર ડિસ્કનેક્ટ કરીએ?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>ડિસ્કનેક્ટ કરો</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>આનાથી આ કમ્પ્યૂટર પરથી સાચવેલું કનેક્શન અને રિકવરી કી દૂર થશે. ફરી કનેક્ટ કરવા માટે કીની એક કૉપિ રાખો.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>કૉપિ થયું</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>પાસવર્ડ છુપાવો</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>પાસવર્ડ બતાવો</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>અંદાજિત મજબૂતી</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>ખૂબ નબળો</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>નબળો</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>ઠીકઠાક</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>મજબૂત</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>ખૂબ મજબૂત</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>રેટિંગ નથી</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>જાણીતા ડેટા લીક તપાસો</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>આ પાસવર્ડ Have I Been Pwned પર તપાસો. તેના હૅશના ફક્ત પહેલા પાંચ અક્ષરો જ તમારા કમ્પ્યૂટરની બહાર જાય છે.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Have I Been Pwned વડે તપાસી રહ્યાં છીએ…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>આ પાસવર્ડ જાણીતા ડેટા લીકમાં એક વાર મળ્યો છે. નવો પાસવર્ડ પસંદ કરો અને જ્યાં પણ તેનો ઉપયોગ કરો છો ત્યાં તેને બદલો.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>આ પાસવર્ડ જાણીતા ડેટા લીકમાં %lld વાર મળ્યો છે. નવો પાસવર્ડ પસંદ કરો અને જ્યાં પણ તેનો ઉપયોગ કરો છો ત્યાં તેને બદલો.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>જાણીતા ડેટા લીકમાં કોઈ મેળ મળ્યો નથી. છતાં બીજી રીતે ખુલ્લો પડ્યો હોવાની શક્યતા છે.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>વૉલ્ટ થોડી વારમાં લૉક થઈ જશે. તેને ખુલ્લું રાખવા ફેરફાર ચાલુ રાખો.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>ફેરફાર ચાલુ રાખો</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>લૉગિન ઉમેરો</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>લૉગિનમાં ફેરફાર કરો</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>વેબસાઇટ</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>વપરાશકર્તા નામ</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>ઇમેઇલ સરનામું</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>પાસવર્ડ</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>પાસવર્ડ બનાવો</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>વધુ વિકલ્પો</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>નામ</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>આઇકન</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>નોંધો</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>ચિત્ર પસંદ કરો…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>ચિત્ર દૂર કરો</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>તે ચિત્ર વાપરી શકાયું નહીં.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>5 મિનિટ સુધી કોઈ પ્રવૃત્તિ ન થાય તો વૉલ્ટ લૉક થઈ જાય છે. ન સાચવેલા ફેરફારો ગુમ થઈ જાય છે.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>સાચવો</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>લૉક કરો</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>સેટિંગ</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>દેખાવ</translation>
        </message>
        <message>
            <source>System</source>
            <translation>સિસ્ટમ</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>લાઇટ</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>ડાર્ક</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>સાઉન્ડ ઇફેક્ટ</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>રિલે URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>સ્થાનિક રિલે વાપરો</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>શોધો</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>શોધ સાફ કરો</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>સિંક</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>કોઈ મેળ નથી</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>એકાઉન્ટની કોઈ વિગતો નથી</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>લૉગિન પસંદ કરો</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>જોવા કે કૉપિ કરવા માટે ડાબી બાજુથી લૉગિન પસંદ કરો.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>તમારું વૉલ્ટ ખાલી છે</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>હજી ચોકી કરવા જેવું કંઈ નથી. લૉગિન ઉમેરો અને આ દરવાજાને કામ આપો.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>પાસવર્ડ છુપાવેલો છે</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>વન-ટાઇમ કોડ</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Kestravond® Authenticator માટે રાખ્યો છે.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Authenticator મેળવો</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>વપરાશકર્તા નામ કૉપિ કરો</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>ઇમેઇલ સરનામું કૉપિ કરો</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>ફેરફાર કરો…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>ડિલીટ કરો…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>સાચવેલો પાસવર્ડ તપાસવો</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>પાછળ</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>આ લૉગિન ડિલીટ કરીએ?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>તેને આ કમ્પ્યૂટરના વૉલ્ટમાંથી દૂર કરવામાં આવશે અને પાછું લાવી શકાશે નહીં.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>ડિલીટ કરો</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>અનલૉક કરો…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>તેને ખોલવા માટે તમારી ફિંગરપ્રિન્ટ કે લૉગિન પાસવર્ડ વડે ચકાસણી કરો.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>તેને ખોલવા માટે તમારા લૉગિન પાસવર્ડ વડે ચકાસણી કરો.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>ચાલુ રાખો</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>તમારી ચકાસણી કરતો સહાયક પ્રોગ્રામ આ ઇન્સ્ટોલેશનમાં નથી, તેથી વૉલ્ટ લૉક રહે છે. તેને ઠીક કરવા Kestravond Password ફરીથી ઇન્સ્ટોલ કરો.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>તમારી સેટિંગ્સ વાંચી શકાઈ નથી, તેથી ડિફૉલ્ટ સેટિંગ્સ વપરાય છે અને Kestravond Password ફરી શરૂ ન થાય ત્યાં સુધી વેબસાઇટ આઇકન બંધ રહેશે. નુકસાન પામેલી ફાઇલનું નામ બદલીને %@ કરવામાં આવ્યું છે.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>તમારી સેટિંગ્સ વાંચી શકાઈ નથી, તેથી ડિફૉલ્ટ સેટિંગ્સ વપરાય છે અને Kestravond Password ફરી શરૂ ન થાય ત્યાં સુધી વેબસાઇટ આઇકન બંધ રહેશે. સેટિંગ્સ ફાઇલ જેમ હતી તેમ જ છોડી દેવામાં આવી છે.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>વેબસાઇટ આઇકનની સેટિંગ વાંચી શકાઈ નથી, તેથી Kestravond Password ફરી શરૂ ન થાય ત્યાં સુધી વેબસાઇટ આઇકન બંધ રહેશે.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>કીરિંગ લૉક છે. તેને અનલૉક કરીને ફરી પ્રયાસ કરો. કંઈ બદલાયું નથી.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>કીરિંગમાં વૉલ્ટની આઇટમ નથી. કંઈ બદલાયું નથી.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>દરમિયાન બીજા પ્રોગ્રામે કીરિંગમાં વૉલ્ટ બદલી નાખ્યું. કંઈ બદલાયું નથી.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>કોઈ કીરિંગ સેવા ઉપલબ્ધ નથી. એક શરૂ કરીને ફરી પ્રયાસ કરો. કંઈ બદલાયું નથી.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>કીરિંગે સમયસર જવાબ ન આપ્યો. થોડી વાર પછી ફરી પ્રયાસ કરો. કંઈ બદલાયું નથી.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>ડિસ્ક ભરાઈ ગઈ હોવાથી કીરિંગ સાચવી શક્યું નહીં. કંઈ બદલાયું નથી.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>કીરિંગ વિનંતી પૂર્ણ કરી શક્યું નહીં. પછીથી ફરી પ્રયાસ કરો. કંઈ બદલાયું નથી.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>કીરિંગે વિનંતી નકારી. કંઈ બદલાયું નથી.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password પરવાનગી માગે છે: %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>સાચવેલો પાસવર્ડ કૉપિ કરવો</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>સાચવેલું લૉગિન સંપાદિત કરવું</translation>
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
            <translation>સેટિંગ</translation>
        </message>
        <message>
            <source>File</source>
            <translation>ફાઇલ</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>લૉગિન ઉમેરો</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>લૉગિન ઇમ્પોર્ટ કરો…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>ફેરફાર</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>પૂર્વવત્ કરો</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>ફરી કરો</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>કાપો</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>પેસ્ટ કરો</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>બધું પસંદ કરો</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>વિન્ડો</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>બંધ કરો</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>મંજૂરી ઇનબૉક્સ ખોલી શકાયું નહીં</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>કોઈ બ્રાઉઝરે %@ ખોલ્યું નહીં. રિલે URL અને તમારું ડિફૉલ્ટ બ્રાઉઝર તપાસો.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>તે ફાઇલ વાંચી શકાઈ નહીં.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>તે ફાઇલ વાંચવા માટે ખૂબ મોટી છે અથવા ખૂબ ઊંડે નેસ્ટ કરેલી છે, તેથી કંઈ ઇમ્પોર્ટ કરવામાં આવ્યું નથી.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>ભાષા</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>બંધ કરો</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>ભાષાઓ શોધો</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>ડિવાઇસની ભાષા વાપરો</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>કોઈ મેળ ખાતી ભાષા નથી</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>તમારું પાસવર્ડ વૉલ્ટ</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>તમારાં વેબસાઇટ લૉગિન અહીં સાચવો. જરૂર પડે ત્યારે તમારા ડિવાઇસ વડે વૉલ્ટ ખોલો.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>દરેક સાઇન-ઇનને તમે મંજૂરી આપો છો</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>જ્યારે કોઈ આસિસ્ટન્ટ સાઇન ઇન કરવાનું કહે, ત્યારે નિર્ણય લેતાં પહેલાં વેબસાઇટ, એકાઉન્ટ અને કામ જોઈ લો.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>તમારું પહેલું લૉગિન સાચવો</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>તમારું વૉલ્ટ ખોલો અને “લૉગિન ઉમેરો” પસંદ કરો. સાચવતી વખતે તમે પાસવર્ડ દાખલ કરી શકો છો અથવા નવો બનાવી શકો છો.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>ફરી સ્વાગત છે</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>પગલું %1$@/%2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>ચાલુ રાખો</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>વૉલ્ટ ખોલો</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>વૉલ્ટનો દરવાજો ખોલો</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>પાછળ</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>પરિચય છોડો</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>ઑડિયો મ્યૂટ કરો</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>ઑડિયો ચાલુ કરો</translation>
        </message>
    </context>
</TS>
