<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>വോൾട്ട് ഇപ്പോൾ ഉപയോഗത്തിലാണ്. Kestravond Password-ന്റെ മറ്റ് പകർപ്പുകൾ അടച്ചശേഷം വീണ്ടും ശ്രമിക്കുക.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>വോൾട്ട് ലോക്ക് ചെയ്തിരിക്കുന്നു.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>നിങ്ങളെ പരിശോധിച്ചുറപ്പിക്കാനായില്ല, അതിനാൽ ഒന്നും തുറന്നിട്ടില്ല.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>നിങ്ങളെ പരിശോധിച്ചുറപ്പിക്കാൻ ഈ കമ്പ്യൂട്ടറിൽ ഫിംഗർപ്രിന്റോ ലോഗിൻ പാസ്‌വേഡോ ഇല്ല, അതിനാൽ വോൾട്ട് ലോക്ക് ചെയ്തുതന്നെ തുടരും.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>സംരക്ഷിച്ച വോൾട്ട് വായിക്കാനായില്ല. അത് അതേപടി വിട്ടിരിക്കുന്നു, വോൾട്ട് ലോക്ക് ചെയ്തുതന്നെ തുടരും.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>ആ ലോഗിൻ ഇപ്പോൾ നിലവിലില്ല.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>ഈ ലോഗിൻ ഏത് വെബ്‌സൈറ്റിനോ ആപ്പിനോ ഉള്ളതാണെന്ന് നൽകുക.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>ഒരു പാസ്‌വേഡ് നൽകുക.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>ഫീൽഡുകളിലൊന്ന് വളരെ ദൈർഘ്യമേറിയതാണ്.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>വെബ്‌സൈറ്റ്, ഉപയോക്തൃനാമം, ഇമെയിൽ വിലാസം എന്നിവയിൽ ലൈൻ ബ്രേക്കുകൾ പാടില്ല.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>കുറിപ്പുകൾ വളരെ ദൈർഘ്യമേറിയതാണ്.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 ലോഗിൻ സമന്വയിപ്പിച്ചു.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 ലോഗിൻ സമന്വയിപ്പിച്ചു. %lld എണ്ണം ഈ കമ്പ്യൂട്ടറിൽ മാത്രം സൂക്ഷിച്ചു (ആപ്പ് പേരുണ്ട് അല്ലെങ്കിൽ അക്കൗണ്ട് വിശദാംശങ്ങളില്ല).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld ലോഗിനുകൾ സമന്വയിപ്പിച്ചു.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld ലോഗിനുകൾ സമന്വയിപ്പിച്ചു. %2$lld എണ്ണം ഈ കമ്പ്യൂട്ടറിൽ മാത്രം സൂക്ഷിച്ചു (ആപ്പ് പേരുണ്ട് അല്ലെങ്കിൽ അക്കൗണ്ട് വിശദാംശങ്ങളില്ല).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>വിച്ഛേദിച്ചു. നിങ്ങളുടെ പ്രാദേശിക ലോഗിനുകളും എൻക്രിപ്റ്റ് ചെയ്ത പകർപ്പും ഇപ്പോഴും ലഭ്യമാണ്.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>വീണ്ടെടുക്കൽ കീ 45 സെക്കൻഡ് നേരത്തേക്ക് പകർത്തി.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>ഈ ഫോൾഡർ ലഭ്യമല്ല. നിങ്ങളുടെ ഫയൽ മാനേജറിൽ അത് വീണ്ടും കണക്റ്റ് ചെയ്യുക, അല്ലെങ്കിൽ “ഫോൾഡർ മാറ്റുക” തിരഞ്ഞെടുക്കുക.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>സമന്വയം പൂർത്തിയാക്കാനായില്ല. നിങ്ങളുടെ കണക്ഷനോ ഫോൾഡറോ പരിശോധിച്ച് വീണ്ടും ശ്രമിക്കുക.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>ചില ഇനങ്ങൾക്ക് ഇപ്പോഴും മെച്ചപ്പെട്ട കീറിംഗ് പരിരക്ഷ ആവശ്യമാണ്. അടുത്ത തവണ അൺലോക്ക് ചെയ്യുമ്പോൾ Kestravond Password വീണ്ടും ശ്രമിക്കും.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>നിങ്ങളുടെ വോൾട്ട് മാറിയിരിക്കുന്നു. ഏറ്റവും പുതിയ മാറ്റങ്ങൾ ഉൾപ്പെടുത്താൻ വീണ്ടും സമന്വയിപ്പിക്കുക.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>സമന്വയിപ്പിച്ച രണ്ട് ലോഗിനുകൾക്ക് ഒരേ ID ആണ്. ഒന്നും മാറ്റിയിട്ടില്ല.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>ഇത് മറ്റൊരു സമന്വയിപ്പിച്ച വോൾട്ട് ആണ്. അക്കൗണ്ടോ തിരഞ്ഞെടുത്ത ഫോൾഡറോ പരിശോധിക്കുക.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>നിങ്ങളുടെ മറ്റേ ഉപകരണത്തിൽ നിന്നുള്ള 44 പ്രതീകങ്ങളുള്ള വീണ്ടെടുക്കൽ കീ നൽകുക, അല്ലെങ്കിൽ പുതിയ വോൾട്ടിനായി ഒരു കീ സൃഷ്‌ടിക്കുക.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>ഈ വോൾട്ടിൽ വായിക്കാനാകാത്തതോ ഡ്യൂപ്ലിക്കേറ്റോ ആയ റെക്കോർഡുകളുണ്ട്. ഒന്നും ഇമ്പോർട്ട് ചെയ്തിട്ടില്ല.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>ഈ കീ ഉപയോഗിച്ച് സമന്വയിപ്പിച്ച വോൾട്ട് തുറക്കാനായില്ല. നിങ്ങളുടെ വീണ്ടെടുക്കൽ കീ പരിശോധിക്കുക. സമന്വയിപ്പിച്ച പകർപ്പ് അതേപടി വിട്ടിരിക്കുന്നു.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>ഈ വോൾട്ട് 4 MB സമന്വയ പരിധി കവിയുന്നു.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>മറ്റൊരു ഉപകരണം വോൾട്ട് അപ്‌ഡേറ്റ് ചെയ്‌തു. ഏറ്റവും പുതിയ പകർപ്പ് ലയിപ്പിക്കാൻ “ഇപ്പോൾ സമന്വയിപ്പിക്കുക” ക്ലിക്ക് ചെയ്യുക.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>മുമ്പത്തെ സമന്വയിപ്പിച്ച വോൾട്ട് കാണുന്നില്ല. ഫയൽ പുനഃസ്ഥാപിക്കുക, അല്ലെങ്കിൽ ശരിയായ ലക്ഷ്യസ്ഥാനത്തേക്ക് വീണ്ടും കണക്റ്റ് ചെയ്യുക.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>നിങ്ങളുടെ സമന്വയ ഫോൾഡറിൽ ഈ വോൾട്ടിന്റെ പരസ്പരം പൊരുത്തപ്പെടാത്ത പകർപ്പുകളുണ്ട്. വീണ്ടും സമന്വയിപ്പിക്കുന്നതിന് മുമ്പ്, ഫയൽ മാനേജറിൽ വേണ്ട പകർപ്പ് നിലനിർത്തി മറ്റേത് നീക്കം ചെയ്യുക.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>നിങ്ങളുടെ സമന്വയ ക്ലയന്റ് ഇതുവരെ വോൾട്ട് ഈ കമ്പ്യൂട്ടറിലേക്ക് ഡൗൺലോഡ് ചെയ്തിട്ടില്ല. ഫയൽ ഡൗൺലോഡ് ആകാൻ അനുവദിക്കുക, തുടർന്ന് “ഇപ്പോൾ സമന്വയിപ്പിക്കുക” വീണ്ടും ശ്രമിക്കുക.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>അക്കൗണ്ട് ഈ ഉപകരണ ടോക്കൺ സ്വീകരിച്ചില്ല. നിങ്ങളുടെ Kestravond അക്കൗണ്ടിൽ നിന്ന് പുതിയ ടോക്കൺ നേടുക.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>സമന്വയ സേവനത്തിന് അഭ്യർത്ഥന പൂർത്തിയാക്കാനായില്ല. സെർവർ ലഭ്യമാകുമ്പോൾ വീണ്ടും ശ്രമിക്കുക.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>പരിശോധനയ്ക്ക് വളരെയധികം സമയമെടുത്തതിനാൽ നിർത്തി. ഒന്നും അറിയാനായില്ല.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned-ൽ എത്താനായില്ല. ഒന്നും അറിയാനായില്ല.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned ഇപ്പോൾ തിരക്കിലാണ്. ഒന്നും അറിയാനായില്ല. ഒരു മിനിറ്റിന് ശേഷം വീണ്ടും ശ്രമിക്കുക.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned ഒരു പിശക് നൽകി. ഒന്നും അറിയാനായില്ല.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>മറുപടി വായിക്കാനായില്ല, അതിനാൽ ഫലമൊന്നുമില്ല.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>നിങ്ങളുടെ പാസ്‌വേഡ് വോൾട്ട് അൺലോക്ക് ചെയ്യാൻ</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>സംരക്ഷിച്ച പാസ്‌വേഡ് കാണിക്കാൻ</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>സംരക്ഷിച്ച ലോഗിൻ മാറ്റാൻ</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>സംരക്ഷിച്ച ലോഗിൻ ഇല്ലാതാക്കാൻ</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>നിങ്ങളുടെ വോൾട്ടിലേക്ക് ലോഗിനുകൾ ഇമ്പോർട്ട് ചെയ്യാൻ</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>പാസ്‌വേഡ് സമന്വയം മാനേജ് ചെയ്യാൻ</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>സംരക്ഷിച്ച ലോഗിനുകൾ സമന്വയിപ്പിക്കാൻ</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>ഫോൾഡർ ഉപയോഗിക്കുക</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>സമന്വയ ഫോൾഡർ</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond അക്കൗണ്ട്</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>പാസ്‌വേഡ് പകർത്തി. 60 സെക്കൻഡിനുള്ളിൽ ഇത് ക്ലിപ്പ്ബോർഡിൽ നിന്ന് മായ്‌ക്കും.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>ഉപയോക്തൃനാമം പകർത്തി.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>ഇമെയിൽ വിലാസം പകർത്തി.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>പകർത്താനായില്ല. വീണ്ടും ശ്രമിക്കുക.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>അത് നടന്നില്ല. ഒന്നും മാറ്റിയിട്ടില്ല.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>അത് നടന്നില്ല. ഒന്നും സംരക്ഷിച്ചിട്ടില്ല.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>ലോഗിൻ സംരക്ഷിച്ചു.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>ലോഗിൻ അപ്‌ഡേറ്റ് ചെയ്‌തു.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>ലോഗിൻ ഇല്ലാതാക്കി.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>ആ ഫയലിൽ ലോഗിനുകളൊന്നും കണ്ടെത്തിയില്ല.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>ഇമ്പോർട്ട് ചെയ്ത ലോഗിനുകൾ: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>ഇമ്പോർട്ട് ചെയ്ത ലോഗിനുകൾ: %d. അവയുടെ ഒറ്റത്തവണ കോഡുകൾ Kestravond® Authenticator-നായി സൂക്ഷിച്ചിരിക്കുന്നു.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>പരിശോധന നടത്താനായില്ല.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>ഒരു റിലേ വിലാസം നൽകുക, ഉദാ. https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>ഇതൊരു വെബ് വിലാസമല്ല. https://relay.example.com പരീക്ഷിക്കുക.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>HTTPS ഉപയോഗിക്കുക. സാധാരണ HTTP ഈ കമ്പ്യൂട്ടറിലെ localhost-ന് മാത്രമേ സ്വീകരിക്കൂ.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>ഉപയോക്തൃനാമമോ പാസ്‌വേഡോ ചേർക്കരുത്. സൈൻ ഇൻ ബ്രൗസറിൽ തന്നെയാണ് നടക്കുന്നത്.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>പാത്ത്, ക്വറി, ഫ്രാഗ്മെന്റ് എന്നിവയില്ലാതെ വിലാസം മാത്രം ഉപയോഗിക്കുക.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Kestravond® Password തുറക്കുക…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>വോൾട്ട് ലോക്ക് ചെയ്യുക</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>അംഗീകാര ഇൻബോക്‌സ് തുറക്കുക</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Kestravond Password-ൽ നിന്ന് പുറത്തുകടക്കുക</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>വോൾട്ട് അൺലോക്ക് ചെയ്തു</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>വോൾട്ട് ലോക്ക് ചെയ്തു</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>ലോഗിനുകൾ തിരയുക</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>പകർത്തുക</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>പാസ്‌വേഡ് പകർത്തുക</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>ലോഗിനുകൾ ഇമ്പോർട്ട് ചെയ്യുക…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>നിങ്ങളുടെ പാസ്‌വേഡുകൾ ഇപ്പോൾ എവിടെയാണ്?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>ഇൻസ്‌റ്റാൾ ചെയ്‌തു</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>ഇൻസ്‌റ്റാൾ ചെയ്‌തിട്ടില്ല</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>മറ്റ് ആപ്പ്</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>നേരിട്ട് ഇമ്പോർട്ട് ചെയ്യുക</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>ഫയൽ വഴി</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password ഈ കമ്പ്യൂട്ടറിൽ %@-ൽ സംരക്ഷിച്ച ലോഗിനുകൾ വായിക്കുന്നു.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>നിങ്ങളുടെ കീറിംഗ് ആദ്യം അത് അൺലോക്ക് ചെയ്യാൻ ആവശ്യപ്പെട്ടേക്കാം.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>%@ തുറക്കുക.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>%@ തിരഞ്ഞെടുക്കുക.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>ഫയൽ നിങ്ങളുടെ ഡെസ്‌ക്ടോപ്പിൽ സംരക്ഷിക്കുക.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>ഇവിടേക്ക് തിരികെ വന്ന് ആ ഫയൽ തിരഞ്ഞെടുക്കുക.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>മറ്റേ ആപ്പിൽ നിന്ന് നിങ്ങളുടെ പാസ്‌വേഡുകൾ CSV ഫയലായി എക്‌സ്‌പോർട്ട് ചെയ്യുക.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>തുറക്കുക</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>പിന്നീട് ഫയൽ ഇല്ലാതാക്കുക. അത് തുറക്കുന്ന ആർക്കും നിങ്ങളുടെ പാസ്‌വേഡുകൾ വായിക്കാനാകും.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>റദ്ദാക്കുക</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>%@-ൽ നിന്ന് ഇമ്പോർട്ട് ചെയ്യുക</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>ഫയൽ തിരഞ്ഞെടുക്കുക…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>%@-ൽ സംരക്ഷിച്ച ലോഗിനുകളൊന്നും കണ്ടെത്തിയില്ല.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>അനുമതി ലഭിച്ചില്ല, അതിനാൽ ഒന്നും ഇമ്പോർട്ട് ചെയ്തിട്ടില്ല.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>%@-ൽ സംരക്ഷിച്ച ലോഗിനുകൾ വായിക്കാനായില്ല. പകരം ഫയൽ വഴി ഇമ്പോർട്ട് ചെയ്യുക.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>പാസ്‌വേഡുകൾ സമന്വയിപ്പിക്കുക</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>പൂർത്തിയായി</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>സമന്വയ രീതി</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>ഉപയോക്തൃനാമമോ ഇമെയിൽ വിലാസമോ ഉള്ള വെബ്‌സൈറ്റ് ലോഗിനുകൾ സമന്വയിപ്പിക്കാം. മറ്റ് ലോഗിനുകൾ ഈ കമ്പ്യൂട്ടറിൽ തന്നെ തുടരും.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Kestravond Quorlen-ൽ ഉപകരണങ്ങൾ മാനേജ് ചെയ്യുക</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Kestravond Quorlen-ൽ നിന്നുള്ള ഉപകരണ ടോക്കൺ</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>ഓരോ ഉപകരണത്തിലും, നിങ്ങളുടെ സമന്വയ ക്ലയന്റ് കാലികമായി നിലനിർത്തുന്ന അതേ സമന്വയ ഫോൾഡർ തിരഞ്ഞെടുക്കുക. പ്രാദേശിക ഫോൾഡറാണെങ്കിൽ എൻക്രിപ്റ്റ് ചെയ്ത ഫയൽ ഈ കമ്പ്യൂട്ടറിൽ തന്നെ തുടരും.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>ഫോൾഡർ തിരഞ്ഞെടുക്കുക…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>വീണ്ടെടുക്കൽ കീ</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>നിങ്ങളുടെ മറ്റേ ഉപകരണത്തിലെ കീ ഉപയോഗിക്കുക, അല്ലെങ്കിൽ ആദ്യ സമന്വയത്തിനായി ഒരു കീ സൃഷ്‌ടിക്കുക. അതിന്റെ ഒരു പകർപ്പ് സൂക്ഷിക്കുക. കണക്റ്റ് ചെയ്യുമ്പോൾ പുതുതായി ലയനം ആരംഭിക്കും, മറ്റൊരു ഉപകരണത്തിൽ ഇല്ലാതാക്കിയ ലോഗിനുകൾ തിരികെ വന്നേക്കാം.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>വീണ്ടെടുക്കൽ കീ സൃഷ്‌ടിക്കുക</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>കീ മറയ്ക്കുക</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>കീ കാണിക്കുക</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>കീ പകർത്തുക</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>മാറ്റങ്ങൾ റദ്ദാക്കുക</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>ഉപകരണ ടോക്കൺ മാറ്റുക…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>ഫോൾഡർ മാറ്റുക…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>വിച്ഛേദിക്കുക…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>ഇപ്പോൾ സമന്വയിപ്പിക്കുക</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>സമന്വയിപ്പിക്കുന്നു…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>പുതുതായി ലയനം ആരംഭിക്കണോ?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>പുതുതായി ലയിപ്പിക്കുക</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>ഈ കണക്ഷനിൽ മറ്റൊരു അല്ലെങ്കിൽ പരിശോധിച്ചുറപ്പിക്കാത്ത വോൾട്ട് ആണുള്ളത്. ഒരു ഉപകരണത്തിൽ ഇല്ലാതാക്കിയ ലോഗിനുകൾ മറ്റേതിൽ നിന്ന് തിരികെ വന്നേക്കാം.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>ഈ കമ്പ്യൂട്ടർ വിച്ഛേദിക്കണോ?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>വിച്ഛേദിക്കുക</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>ഇത് സംരക്ഷിച്ച കണക്ഷനും വീണ്ടെടുക്കൽ കീയും ഈ കമ്പ്യൂട്ടറിൽ നിന്ന് നീക്കം ചെയ്യും. വീണ്ടും കണക്റ്റ് ചെയ്യാൻ കീയുടെ ഒരു പകർപ്പ് സൂക്ഷിക്കുക.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>പകർത്തി</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>പാസ്‌വേഡ് മറയ്ക്കുക</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>പാസ്‌വേഡ് കാണിക്കുക</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>കണക്കാക്കിയ കരുത്ത്</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>വളരെ ദുർബലം</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>ദുർബലം</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>തരക്കേടില്ല</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>ശക്തം</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>വളരെ ശക്തം</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>റേറ്റിംഗ് ഇല്ല</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>അറിയപ്പെടുന്ന ഡാറ്റാ ചോർച്ചകൾ പരിശോധിക്കുക</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>ഈ പാസ്‌വേഡ് Have I Been Pwned-ൽ പരിശോധിക്കുക. അതിന്റെ ഹാഷിലെ ആദ്യ അഞ്ച് പ്രതീകങ്ങൾ മാത്രമേ നിങ്ങളുടെ കമ്പ്യൂട്ടറിന് പുറത്തുപോകൂ.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Have I Been Pwned-ൽ പരിശോധിക്കുന്നു…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>അറിയപ്പെടുന്ന ഡാറ്റാ ചോർച്ചകളിൽ ഈ പാസ്‌വേഡ് ഒരു തവണ കണ്ടെത്തി. പുതിയൊരു പാസ്‌വേഡ് തിരഞ്ഞെടുത്ത്, ഇത് ഉപയോഗിക്കുന്ന എല്ലായിടത്തും മാറ്റുക.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>അറിയപ്പെടുന്ന ഡാറ്റാ ചോർച്ചകളിൽ ഈ പാസ്‌വേഡ് %lld തവണ കണ്ടെത്തി. പുതിയൊരു പാസ്‌വേഡ് തിരഞ്ഞെടുത്ത്, ഇത് ഉപയോഗിക്കുന്ന എല്ലായിടത്തും മാറ്റുക.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>അറിയപ്പെടുന്ന ഡാറ്റാ ചോർച്ചകളിൽ പൊരുത്തമൊന്നുമില്ല. എങ്കിലും മറ്റ് വഴികളിലൂടെ പുറത്തായിട്ടുണ്ടാകാം.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>വോൾട്ട് ഉടൻ ലോക്ക് ആകും. അത് തുറന്നുവയ്ക്കാൻ എഡിറ്റിംഗ് തുടരുക.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>എഡിറ്റിംഗ് തുടരുക</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>ലോഗിൻ ചേർക്കുക</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>ലോഗിൻ എഡിറ്റ് ചെയ്യുക</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>വെബ്‌സൈറ്റ്</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>ഉപയോക്തൃനാമം</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>ഇമെയിൽ വിലാസം</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>പാസ്‌വേഡ്</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>പാസ്‌വേഡ് സൃഷ്‌ടിക്കുക</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>കൂടുതൽ ഓപ്ഷനുകൾ</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>പേര്</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>ഐക്കൺ</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>കുറിപ്പുകൾ</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>ചിത്രം തിരഞ്ഞെടുക്കുക…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>ചിത്രം നീക്കം ചെയ്യുക</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>ആ ചിത്രം ഉപയോഗിക്കാനായില്ല.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>5 മിനിറ്റ് പ്രവർത്തനമൊന്നുമില്ലെങ്കിൽ വോൾട്ട് ലോക്ക് ആകും. സംരക്ഷിക്കാത്ത മാറ്റങ്ങൾ നഷ്‌ടമാകും.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>സംരക്ഷിക്കുക</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>ലോക്ക് ചെയ്യുക</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>ക്രമീകരണം</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>രൂപം</translation>
        </message>
        <message>
            <source>System</source>
            <translation>സിസ്റ്റം</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>ലൈറ്റ്</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>ഡാർക്ക്</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>ശബ്‌ദ ഇഫക്റ്റുകൾ</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>റിലേ URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>പ്രാദേശിക റിലേ ഉപയോഗിക്കുക</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>തിരയുക</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>തിരയൽ മായ്‌ക്കുക</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>സമന്വയം</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>പൊരുത്തങ്ങളില്ല</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>അക്കൗണ്ട് വിശദാംശങ്ങളില്ല</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>ഒരു ലോഗിൻ തിരഞ്ഞെടുക്കുക</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>കാണാനോ പകർത്താനോ ഇടതുവശത്തുള്ള ഒരു ലോഗിൻ തിരഞ്ഞെടുക്കുക.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>നിങ്ങളുടെ വോൾട്ട് ശൂന്യമാണ്</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>കാവൽ നിൽക്കാൻ ഇനിയും ഒന്നുമില്ല. ഒരു ലോഗിൻ ചേർത്ത് ഈ വാതിലിന് ഒരു പണി കൊടുക്കൂ.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>പാസ്‌വേഡ് മറച്ചിരിക്കുന്നു</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>ഒറ്റത്തവണ കോഡ്</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Kestravond® Authenticator-നായി സൂക്ഷിച്ചിരിക്കുന്നു.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Authenticator നേടുക</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>ഉപയോക്തൃനാമം പകർത്തുക</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>ഇമെയിൽ വിലാസം പകർത്തുക</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>എഡിറ്റ് ചെയ്യുക…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>ഇല്ലാതാക്കുക…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>സംരക്ഷിച്ച പാസ്‌വേഡ് പരിശോധിക്കാൻ</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>മടങ്ങുക</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>ഈ ലോഗിൻ ഇല്ലാതാക്കണോ?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>ഇത് ഈ കമ്പ്യൂട്ടറിലെ വോൾട്ടിൽ നിന്ന് നീക്കം ചെയ്യും, തിരികെ കൊണ്ടുവരാനാകില്ല.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>ഇല്ലാതാക്കുക</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>അൺലോക്ക് ചെയ്യുക…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>ഇത് തുറക്കാൻ നിങ്ങളുടെ ഫിംഗർപ്രിന്റോ ലോഗിൻ പാസ്‌വേഡോ ഉപയോഗിച്ച് പരിശോധിച്ചുറപ്പിക്കുക.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>ഇത് തുറക്കാൻ നിങ്ങളുടെ ലോഗിൻ പാസ്‌വേഡ് ഉപയോഗിച്ച് പരിശോധിച്ചുറപ്പിക്കുക.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>തുടരുക</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>നിങ്ങളെ സ്ഥിരീകരിക്കുന്ന സഹായ പ്രോഗ്രാം ഈ ഇൻസ്റ്റാളേഷനിൽ ഇല്ല, അതിനാൽ വോൾട്ട് ലോക്ക് ചെയ്തുതന്നെ തുടരും. ഇത് പരിഹരിക്കാൻ Kestravond Password വീണ്ടും ഇൻസ്റ്റാൾ ചെയ്യുക.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>നിങ്ങളുടെ ക്രമീകരണങ്ങൾ വായിക്കാൻ കഴിഞ്ഞില്ല, അതിനാൽ സ്ഥിര ക്രമീകരണങ്ങൾ ഉപയോഗിക്കുന്നു, Kestravond Password വീണ്ടും തുടങ്ങുന്നതുവരെ വെബ്സൈറ്റ് ഐക്കണുകൾ ഓഫായിരിക്കും. കേടായ ഫയലിന്റെ പേര് %@ എന്നാക്കി മാറ്റി.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>നിങ്ങളുടെ ക്രമീകരണങ്ങൾ വായിക്കാൻ കഴിഞ്ഞില്ല, അതിനാൽ സ്ഥിര ക്രമീകരണങ്ങൾ ഉപയോഗിക്കുന്നു, Kestravond Password വീണ്ടും തുടങ്ങുന്നതുവരെ വെബ്സൈറ്റ് ഐക്കണുകൾ ഓഫായിരിക്കും. ക്രമീകരണ ഫയൽ അതേപടി വിട്ടിരിക്കുന്നു.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>വെബ്സൈറ്റ് ഐക്കണുകളുടെ ക്രമീകരണം വായിക്കാൻ കഴിഞ്ഞില്ല, അതിനാൽ Kestravond Password വീണ്ടും തുടങ്ങുന്നതുവരെ വെബ്സൈറ്റ് ഐക്കണുകൾ ഓഫായിരിക്കും.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>കീറിംഗ് ലോക്ക് ചെയ്തിരിക്കുന്നു. അത് അൺലോക്ക് ചെയ്ത് വീണ്ടും ശ്രമിക്കുക. ഒന്നും മാറ്റിയിട്ടില്ല.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>കീറിംഗിൽ വോൾട്ട് ഇനം കാണുന്നില്ല. ഒന്നും മാറ്റിയിട്ടില്ല.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>ഇതിനിടെ മറ്റൊരു പ്രോഗ്രാം കീറിംഗിലെ വോൾട്ട് മാറ്റി. ഒന്നും മാറ്റിയിട്ടില്ല.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>കീറിംഗ് സേവനമൊന്നും ലഭ്യമല്ല. ഒന്ന് ആരംഭിച്ച് വീണ്ടും ശ്രമിക്കുക. ഒന്നും മാറ്റിയിട്ടില്ല.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>കീറിംഗ് സമയത്തിനുള്ളിൽ പ്രതികരിച്ചില്ല. അൽപ്പസമയത്തിനു ശേഷം വീണ്ടും ശ്രമിക്കുക. ഒന്നും മാറ്റിയിട്ടില്ല.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>ഡിസ്ക് നിറഞ്ഞതിനാൽ കീറിംഗിന് സംരക്ഷിക്കാനായില്ല. ഒന്നും മാറ്റിയിട്ടില്ല.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>കീറിംഗിന് അഭ്യർത്ഥന പൂർത്തിയാക്കാനായില്ല. പിന്നീട് വീണ്ടും ശ്രമിക്കുക. ഒന്നും മാറ്റിയിട്ടില്ല.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>കീറിംഗ് അഭ്യർത്ഥന നിരസിച്ചു. ഒന്നും മാറ്റിയിട്ടില്ല.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password %@ ആഗ്രഹിക്കുന്നു.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>സംരക്ഷിച്ച പാസ്‌വേഡ് പകർത്താൻ</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>സംരക്ഷിച്ച ലോഗിൻ എഡിറ്റ് ചെയ്യാൻ</translation>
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
            <translation>ക്രമീകരണം</translation>
        </message>
        <message>
            <source>File</source>
            <translation>ഫയൽ</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>ലോഗിൻ ചേർക്കുക</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>ലോഗിനുകൾ ഇമ്പോർട്ട് ചെയ്യുക…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>എഡിറ്റ്</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>പഴയപടിയാക്കുക</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>വീണ്ടും ചെയ്യുക</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>മുറിക്കുക</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>ഒട്ടിക്കുക</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>എല്ലാം തിരഞ്ഞെടുക്കുക</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>വിൻഡോ</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>അടയ്ക്കുക</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>അംഗീകാര ഇൻബോക്‌സ് തുറക്കാനായില്ല</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>ഒരു ബ്രൗസറും %@ തുറന്നില്ല. റിലേ URL-ഉം നിങ്ങളുടെ ഡിഫോൾട്ട് ബ്രൗസറും പരിശോധിക്കുക.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>ആ ഫയൽ വായിക്കാനായില്ല.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>ആ ഫയൽ വായിക്കാൻ കഴിയാത്തത്ര വലുതോ ആഴത്തിൽ നെസ്റ്റ് ചെയ്തതോ ആണ്, അതിനാൽ ഒന്നും ഇമ്പോർട്ട് ചെയ്തിട്ടില്ല.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>ഭാഷ</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>അടയ്ക്കുക</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>ഭാഷകൾ തിരയുക</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>ഉപകരണത്തിന്റെ ഭാഷ ഉപയോഗിക്കുക</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>പൊരുത്തപ്പെടുന്ന ഭാഷകളൊന്നുമില്ല</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>നിങ്ങളുടെ പാസ്‌വേഡ് വോൾട്ട്</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>നിങ്ങളുടെ വെബ്‌സൈറ്റ് ലോഗിനുകൾ ഇവിടെ സംരക്ഷിക്കൂ. ആവശ്യമുള്ളപ്പോൾ നിങ്ങളുടെ ഉപകരണം ഉപയോഗിച്ച് വോൾട്ട് തുറക്കൂ.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>ഓരോ സൈൻ ഇന്നും നിങ്ങളാണ് അംഗീകരിക്കുന്നത്</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>ഒരു അസിസ്റ്റന്റ് സൈൻ ഇൻ ചെയ്യാൻ ആവശ്യപ്പെടുമ്പോൾ, തീരുമാനിക്കുന്നതിന് മുമ്പ് വെബ്‌സൈറ്റ്, അക്കൗണ്ട്, ചുമതല എന്നിവ പരിശോധിക്കൂ.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>നിങ്ങളുടെ ആദ്യ ലോഗിൻ സംരക്ഷിക്കൂ</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>വോൾട്ട് തുറന്ന് “ലോഗിൻ ചേർക്കുക” തിരഞ്ഞെടുക്കൂ. സംരക്ഷിക്കുമ്പോൾ പാസ്‌വേഡ് നൽകാം, അല്ലെങ്കിൽ പുതിയൊരെണ്ണം സൃഷ്‌ടിക്കാം.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>വീണ്ടും സ്വാഗതം</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>ഘട്ടം %1$@/%2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>തുടരുക</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>വോൾട്ട് തുറക്കുക</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>വോൾട്ടിന്റെ വാതിൽ തുറക്കുക</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>മടങ്ങുക</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>ആമുഖം ഒഴിവാക്കുക</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>ഓഡിയോ മ്യൂട്ട് ചെയ്യുക</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>ഓഡിയോ ഓണാക്കുക</translation>
        </message>
    </context>
</TS>
