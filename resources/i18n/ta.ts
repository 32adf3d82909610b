<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>பெட்டகம் இப்போது பயன்பாட்டில் உள்ளது. Kestravond Password-இன் வேறு நகல்களை மூடிவிட்டு மீண்டும் முயலவும்.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>பெட்டகம் பூட்டப்பட்டுள்ளது.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>உங்களைச் சரிபார்க்க முடியவில்லை, எனவே எதுவும் திறக்கப்படவில்லை.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>உங்களைச் சரிபார்க்க இந்தக் கணினியில் கைரேகையோ உள்நுழைவுக் கடவுச்சொல்லோ இல்லை, எனவே பெட்டகம் பூட்டியே இருக்கும்.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>சேமித்த பெட்டகத்தைப் படிக்க முடியவில்லை. அது மாற்றப்படாமல் அப்படியே விடப்பட்டுள்ளது, பெட்டகம் பூட்டியே இருக்கும்.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>அந்த உள்நுழைவு இப்போது இல்லை.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>இந்த உள்நுழைவு எந்த இணையதளத்திற்கு அல்லது ஆப்ஸிற்கு என்பதை உள்ளிடவும்.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>கடவுச்சொல்லை உள்ளிடவும்.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>புலங்களில் ஒன்று மிக நீளமாக உள்ளது.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>இணையதளம், பயனர்பெயர், மின்னஞ்சல் முகவரி ஆகியவற்றில் வரி முறிவுகள் இருக்கக்கூடாது.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>குறிப்புகள் மிக நீளமாக உள்ளன.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 உள்நுழைவு ஒத்திசைக்கப்பட்டது.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 உள்நுழைவு ஒத்திசைக்கப்பட்டது. %lld இந்தக் கணினியில் மட்டும் வைக்கப்பட்டன (ஆப்ஸ் பெயர் உள்ளது அல்லது கணக்கு விவரங்கள் இல்லை).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld உள்நுழைவுகள் ஒத்திசைக்கப்பட்டன.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld உள்நுழைவுகள் ஒத்திசைக்கப்பட்டன. %2$lld இந்தக் கணினியில் மட்டும் வைக்கப்பட்டன (ஆப்ஸ் பெயர் உள்ளது அல்லது கணக்கு விவரங்கள் இல்லை).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>இணைப்பு துண்டிக்கப்பட்டது. உங்கள் உள்ளூர் உள்நுழைவுகளும் என்க்ரிப்ட் செய்யப்பட்ட நகலும் இன்னும் கிடைக்கின்றன.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>மீட்பு விசை 45 வினாடிகளுக்கு நகலெடுக்கப்பட்டது.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>இந்தக் கோப்புறை கிடைக்கவில்லை. கோப்பு மேலாளரில் அதை மீண்டும் இணைக்கவும் அல்லது “கோப்புறையை மாற்று” என்பதைத் தேர்ந்தெடுக்கவும்.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>ஒத்திசைவை முடிக்க முடியவில்லை. இணைப்பையோ கோப்புறையையோ சரிபார்த்து மீண்டும் முயலவும்.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>சில உருப்படிகளுக்கு இன்னும் மேம்படுத்தப்பட்ட கீரிங் பாதுகாப்பு தேவை. அடுத்த முறை பூட்டைத் திறக்கும்போது Kestravond Password மீண்டும் முயலும்.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>உங்கள் பெட்டகம் மாறியுள்ளது. சமீபத்திய திருத்தங்களைச் சேர்க்க மீண்டும் ஒத்திசைக்கவும்.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>ஒத்திசைக்கப்பட்ட இரண்டு உள்நுழைவுகளுக்கு ஒரே ID உள்ளது. எதுவும் மாற்றப்படவில்லை.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>இது வேறொரு ஒத்திசைக்கப்பட்ட பெட்டகம். கணக்கையோ தேர்ந்தெடுத்த கோப்புறையையோ சரிபார்க்கவும்.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>உங்கள் மற்றொரு சாதனத்திலிருந்து 44 எழுத்து மீட்பு விசையை உள்ளிடவும் அல்லது புதிய பெட்டகத்திற்கு ஒரு விசையை உருவாக்கவும்.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>இந்தப் பெட்டகத்தில் படிக்க முடியாத அல்லது நகல் பதிவுகள் உள்ளன. எதுவும் இறக்குமதி செய்யப்படவில்லை.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>இந்த விசையால் ஒத்திசைக்கப்பட்ட பெட்டகத்தைத் திறக்க முடியவில்லை. உங்கள் மீட்பு விசையைச் சரிபார்க்கவும். ஒத்திசைக்கப்பட்ட நகல் அப்படியே விடப்பட்டுள்ளது.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>இந்தப் பெட்டகம் 4 MB ஒத்திசைவு வரம்பை மீறுகிறது.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>மற்றொரு சாதனம் பெட்டகத்தைப் புதுப்பித்துள்ளது. சமீபத்திய நகலை ஒன்றிணைக்க “இப்போது ஒத்திசை” என்பதைக் கிளிக் செய்யவும்.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>முந்தைய ஒத்திசைக்கப்பட்ட பெட்டகத்தைக் காணவில்லை. கோப்பை மீட்டமைக்கவும் அல்லது சரியான இலக்குடன் மீண்டும் இணைக்கவும்.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>உங்கள் ஒத்திசைவுக் கோப்புறையில் இந்தப் பெட்டகத்தின் முரண்படும் நகல்கள் உள்ளன. மீண்டும் ஒத்திசைப்பதற்கு முன், கோப்பு மேலாளரில் உங்களுக்கு வேண்டிய நகலை வைத்துக்கொண்டு மற்றதை நீக்கவும்.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>உங்கள் ஒத்திசைவு கிளையன்ட் இன்னும் இந்தக் கணினிக்கு உங்கள் பெட்டகத்தைப் பதிவிறக்கவில்லை. கோப்பைப் பதிவிறக்க விடுங்கள், பிறகு “இப்போது ஒத்திசை” என்பதை மீண்டும் முயலவும்.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>இந்தச் சாதன டோக்கனைக் கணக்கு ஏற்கவில்லை. உங்கள் Kestravond கணக்கில் புதிய டோக்கனைப் பெறவும்.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>ஒத்திசைவுச் சேவையால் கோரிக்கையை முடிக்க முடியவில்லை. சேவையகம் கிடைக்கும்போது மீண்டும் முயலவும்.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>சரிபார்ப்புக்கு அதிக நேரம் ஆனதால் நிறுத்தப்பட்டது. எதுவும் தெரியவரவில்லை.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned-ஐ அணுக முடியவில்லை. எதுவும் தெரியவரவில்லை.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned இப்போது பிஸியாக உள்ளது. எதுவும் தெரியவரவில்லை. ஒரு நிமிடம் கழித்து மீண்டும் முயலவும்.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned பிழையை அனுப்பியது. எதுவும் தெரியவரவில்லை.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>பதிலைப் படிக்க முடியவில்லை, எனவே முடிவு எதுவும் இல்லை.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>உங்கள் கடவுச்சொல் பெட்டகத்தின் பூட்டைத் திறக்க</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>சேமித்த கடவுச்சொல்லைக் காட்ட</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>சேமித்த உள்நுழைவை மாற்ற</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>சேமித்த உள்நுழைவை நீக்க</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>உங்கள் பெட்டகத்தில் உள்நுழைவுகளை இறக்குமதி செய்ய</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>கடவுச்சொல் ஒத்திசைவை நிர்வகிக்க</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>சேமித்த உள்நுழைவுகளை ஒத்திசைக்க</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>கோப்புறையைப் பயன்படுத்து</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>ஒத்திசைவுக் கோப்புறை</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond கணக்கு</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>கடவுச்சொல் நகலெடுக்கப்பட்டது. 60 வினாடிகளில் அது கிளிப்போர்டிலிருந்து அழிக்கப்படும்.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>பயனர்பெயர் நகலெடுக்கப்பட்டது.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>மின்னஞ்சல் முகவரி நகலெடுக்கப்பட்டது.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>நகலெடுக்க முடியவில்லை. மீண்டும் முயலவும்.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>அது பலனளிக்கவில்லை. எதுவும் மாற்றப்படவில்லை.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>அது பலனளிக்கவில்லை. எதுவும் சேமிக்கப்படவில்லை.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>உள்நுழைவு சேமிக்கப்பட்டது.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>உள்நுழைவு புதுப்பிக்கப்பட்டது.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>உள்நுழைவு நீக்கப்பட்டது.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>அந்தக் கோப்பில் உள்நுழைவுகள் எதுவும் இல்லை.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>இறக்குமதி செய்யப்பட்ட உள்நுழைவுகள்: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>இறக்குமதி செய்யப்பட்ட உள்நுழைவுகள்: %d. அவற்றின் ஒருமுறைக் குறியீடுகள் Kestravond® Authenticator-க்காக வைக்கப்பட்டுள்ளன.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>சரிபார்ப்பை இயக்க முடியவில்லை.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>ரிலே முகவரியை உள்ளிடவும், எ.கா. https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>இது இணைய முகவரி அல்ல. https://relay.example.com என முயலவும்.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>HTTPS-ஐப் பயன்படுத்தவும். சாதாரண HTTP இந்தக் கணினியின் localhost-க்கு மட்டுமே ஏற்கப்படும்.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>பயனர்பெயரையோ கடவுச்சொல்லையோ சேர்க்க வேண்டாம். உள்நுழைதல் உலாவியிலேயே நடக்கும்.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>பாதை, வினவல், துண்டு எதுவுமின்றி முகவரியை மட்டும் பயன்படுத்தவும்.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Kestravond® Password-ஐத் திற…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>பெட்டகத்தைப் பூட்டு</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>ஒப்புதல் இன்பாக்ஸைத் திற</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Kestravond Password-இலிருந்து வெளியேறு</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>பெட்டகம் திறந்துள்ளது</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>பெட்டகம் பூட்டப்பட்டுள்ளது</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>உள்நுழைவுகளைத் தேடு</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>நகலெடு</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>கடவுச்சொல்லை நகலெடு</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>உள்நுழைவுகளை இறக்குமதி செய்…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>உங்கள் கடவுச்சொற்கள் இப்போது எங்கே உள்ளன?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>நிறுவப்பட்டுள்ளது</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>நிறுவப்படவில்லை</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>பிற ஆப்ஸ்</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>நேரடியாக இறக்குமதி செய்</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>கோப்பு மூலம்</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>இந்தக் கணினியில் %@-இல் சேமித்த உள்நுழைவுகளை Kestravond® Password படிக்கும்.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>முதலில் உங்கள் கீரிங்கைத் திறக்கும்படி கேட்கப்படலாம்.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>%@-ஐத் திறக்கவும்.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>%@-ஐத் தேர்ந்தெடுக்கவும்.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>கோப்பை உங்கள் டெஸ்க்டாப்பில் சேமிக்கவும்.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>இங்கே திரும்பி வந்து அந்தக் கோப்பைத் தேர்ந்தெடுக்கவும்.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>பிற ஆப்ஸிலிருந்து உங்கள் கடவுச்சொற்களை CSV கோப்பாக ஏற்றுமதி செய்யவும்.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>திற</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>பிறகு கோப்பை நீக்கவும். அதைத் திறக்கும் எவரும் உங்கள் கடவுச்சொற்களைப் படிக்கலாம்.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ரத்துசெய்</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>%@-இலிருந்து இறக்குமதி செய்</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>கோப்பைத் தேர்ந்தெடு…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>%@-இல் சேமித்த உள்நுழைவுகள் எதுவும் இல்லை.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>அனுமதி வழங்கப்படவில்லை, எனவே எதுவும் இறக்குமதி செய்யப்படவில்லை.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>%@-இல் சேமித்த உள்நுழைவுகளைப் படிக்க முடியவில்லை. அதற்குப் பதிலாகக் கோப்பு மூலம் இறக்குமதி செய்யவும்.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>கடவுச்சொற்களை ஒத்திசை</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>முடிந்தது</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>ஒத்திசைக்கும் முறை</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>பயனர்பெயர் அல்லது மின்னஞ்சல் முகவரி உள்ள இணையதள உள்நுழைவுகளை ஒத்திசைக்கலாம். பிற உள்நுழைவுகள் இந்தக் கணினியிலேயே இருக்கும்.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Kestravond Quorlen-இல் சாதனங்களை நிர்வகி</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Kestravond Quorlen வழங்கிய சாதன டோக்கன்</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>ஒவ்வொரு சாதனத்திலும், உங்கள் ஒத்திசைவு கிளையன்ட் புதுப்பித்த நிலையில் வைத்திருக்கும் அதே ஒத்திசைவுக் கோப்புறையைத் தேர்ந்தெடுக்கவும். உள்ளூர்க் கோப்புறையில் என்க்ரிப்ட் செய்யப்பட்ட கோப்பு இந்தக் கணினியிலேயே இருக்கும்.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>கோப்புறையைத் தேர்ந்தெடு…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>மீட்பு விசை</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>உங்கள் மற்றொரு சாதனத்தின் விசையைப் பயன்படுத்தவும் அல்லது முதல் ஒத்திசைவுக்கு ஒரு விசையை உருவாக்கவும். அதன் நகலை வைத்திருக்கவும். இணைத்தால் புதிதாக ஒன்றிணைத்தல் தொடங்கும், மற்றொரு சாதனத்தில் நீக்கிய உள்நுழைவுகள் மீண்டும் வரக்கூடும்.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>மீட்பு விசையை உருவாக்கு</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>விசையை மறை</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>விசையைக் காட்டு</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>விசையை நகலெடு</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>மாற்றங்களை ரத்துசெய்</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>சாதன டோக்கனை மாற்று…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>கோப்புறையை மாற்று…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>இணைப்பைத் துண்டி…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>இப்போது ஒத்திசை</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>ஒத்திசைக்கிறது…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>புதிதாக ஒன்றிணைக்கத் தொடங்கவா?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>புதிதாக ஒன்றிணை</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>இந்த இணைப்பில் வேறொரு அல்லது சரிபார்க்கப்படாத பெட்டகம் உள்ளது. ஒரு சாதனத்தில் நீக்கிய உள்நுழைவுகள் மற்றொன்றிலிருந்து மீண்டும் வரக்கூடும்.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>இந்தக் கணினியின் இணைப்பைத் துண்டிக்கவா?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>இணைப்பைத் துண்டி</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>சேமித்த இணைப்பும் மீட்பு விசையும் இந்தக் கணினியிலிருந்து அகற்றப்படும். மீண்டும் இணைக்க விசையின் நகலை வைத்திருக்கவும்.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>நகலெடுக்கப்பட்டது</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>கடவுச்சொல்லை மறை</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>கடவுச்சொல்லைக் காட்டு</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>மதிப்பிடப்பட்ட வலிமை</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>மிகவும் பலவீனம்</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>பலவீனம்</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>பரவாயில்லை</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>வலிமை</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>மிகுந்த வலிமை</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>மதிப்பிடப்படவில்லை</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>அறியப்பட்ட தரவு மீறல்களைச் சரிபார்</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>இந்தக் கடவுச்சொல்லை Have I Been Pwned-இல் சரிபார்க்கவும். அதன் ஹாஷின் முதல் ஐந்து எழுத்துகள் மட்டுமே உங்கள் கணினியை விட்டு வெளியேறும்.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Have I Been Pwned-இல் சரிபார்க்கிறது…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>அறியப்பட்ட தரவு மீறல்களில் இந்தக் கடவுச்சொல் ஒருமுறை காணப்பட்டது. புதிய கடவுச்சொல்லைத் தேர்ந்தெடுத்து, இதைப் பயன்படுத்தும் எல்லா இடங்களிலும் மாற்றவும்.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>அறியப்பட்ட தரவு மீறல்களில் இந்தக் கடவுச்சொல் %lld முறை காணப்பட்டது. புதிய கடவுச்சொல்லைத் தேர்ந்தெடுத்து, இதைப் பயன்படுத்தும் எல்லா இடங்களிலும் மாற்றவும்.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>அறியப்பட்ட தரவு மீறல்களில் பொருத்தம் இல்லை. வேறு வழிகளில் வெளிப்பட்டிருக்கவும் வாய்ப்புள்ளது.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>பெட்டகம் விரைவில் பூட்டப்படும். அதைத் திறந்தே வைத்திருக்க தொடர்ந்து திருத்தவும்.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>தொடர்ந்து திருத்து</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>உள்நுழைவைச் சேர்</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>உள்நுழைவைத் திருத்து</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>இணையதளம்</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>பயனர்பெயர்</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>மின்னஞ்சல் முகவரி</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>கடவுச்சொல்</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>கடவுச்சொல்லை உருவாக்கு</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>மேலும் விருப்பங்கள்</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>பெயர்</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>ஐகான்</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>குறிப்புகள்</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>படத்தைத் தேர்ந்தெடு…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>படத்தை அகற்று</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>அந்தப் படத்தைப் பயன்படுத்த முடியவில்லை.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>5 நிமிடங்கள் செயல்பாடு இல்லையெனில் பெட்டகம் பூட்டப்படும். சேமிக்காத திருத்தங்கள் இழக்கப்படும்.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>சேமி</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>பூட்டு</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>அமைப்புகள்</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>தோற்றம்</translation>
        </message>
        <message>
            <source>System</source>
            <translation>சிஸ்டம்</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>வெளிர்</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>அடர்</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>ஒலி விளைவுகள்</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>ரிலே URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>உள்ளூர் ரிலேயைப் பயன்படுத்து</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>தேடு</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>தேடலை அழி</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>ஒத்திசை</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>பொருத்தங்கள் இல்லை</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>கணக்கு விவரங்கள் இல்லை</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>உள்நுழைவைத் தேர்ந்தெடுக்கவும்</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>பார்க்க அல்லது நகலெடுக்க இடதுபுறத்தில் ஓர் உள்நுழைவைத் தேர்ந்தெடுக்கவும்.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>உங்கள் பெட்டகம் காலியாக உள்ளது</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>இன்னும் காவல் காக்க எதுவும் இல்லை. ஓர் உள்நுழைவைச் சேர்த்து இந்தக் கதவுக்கு வேலை கொடுங்கள்.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>கடவுச்சொல் மறைக்கப்பட்டுள்ளது</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>ஒருமுறைக் குறியீடு</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Kestravond® Authenticator-க்காக வைக்கப்பட்டுள்ளது.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Authenticator-ஐப் பெறு</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>பயனர்பெயரை நகலெடு</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>மின்னஞ்சல் முகவரியை நகலெடு</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>திருத்து…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>நீக்கு…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>சேமித்த கடவுச்சொல்லைச் சரிபார்க்க</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>பின்செல்</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>இந்த உள்நுழைவை நீக்கவா?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>இது இந்தக் கணினியின் பெட்டகத்திலிருந்து அகற்றப்படும், மீட்டெடுக்க முடியாது.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>நீக்கு</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>பூட்டைத் திற…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>இதைத் திறக்க உங்கள் கைரேகை அல்லது உள்நுழைவுக் கடவுச்சொல் மூலம் சரிபார்க்கவும்.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>இதைத் திறக்க உங்கள் உள்நுழைவுக் கடவுச்சொல் மூலம் சரிபார்க்கவும்.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>தொடர்க</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>உங்களைச் சரிபார்க்கும் உதவி நிரல் இந்த நிறுவலில் இல்லை, எனவே பெட்டகம் பூட்டப்பட்டே இருக்கும். இதைச் சரிசெய்ய Kestravond Password-ஐ மீண்டும் நிறுவவும்.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>அமைப்புகளைப் படிக்க முடியவில்லை; இயல்புநிலைகள் பயன்பாட்டில் உள்ளன, Kestravond Password மீண்டும் தொடங்கும் வரை இணையதள ஐகான்கள் முடக்கத்தில் இருக்கும். சேதமடைந்த கோப்பு இப்போது %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>அமைப்புகளைப் படிக்க முடியவில்லை; இயல்புநிலைகள் பயன்பாட்டில் உள்ளன, Kestravond Password மீண்டும் தொடங்கும் வரை இணையதள ஐகான்கள் முடக்கத்தில் இருக்கும். அமைப்புகள் கோப்பு இருந்தபடியே விடப்பட்டுள்ளது.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>இணையதள ஐகான்களின் அமைப்பைப் படிக்க முடியவில்லை, எனவே Kestravond Password மீண்டும் தொடங்கும் வரை இணையதள ஐகான்கள் முடக்கப்பட்டிருக்கும்.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>கீரிங் பூட்டப்பட்டுள்ளது. அதைத் திறந்து மீண்டும் முயலவும். எதுவும் மாற்றப்படவில்லை.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>கீரிங்கில் பெட்டக உருப்படி இல்லை. எதுவும் மாற்றப்படவில்லை.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>இதற்கிடையில் வேறொரு நிரல் கீரிங்கில் உள்ள பெட்டகத்தை மாற்றியது. எதுவும் மாற்றப்படவில்லை.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>கீரிங் சேவை எதுவும் கிடைக்கவில்லை. ஒன்றைத் தொடங்கி மீண்டும் முயலவும். எதுவும் மாற்றப்படவில்லை.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>கீரிங் உரிய நேரத்தில் பதிலளிக்கவில்லை. சிறிது நேரம் கழித்து மீண்டும் முயலவும். எதுவும் மாற்றப்படவில்லை.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>வட்டு நிரம்பியதால் கீரிங்கால் சேமிக்க முடியவில்லை. எதுவும் மாற்றப்படவில்லை.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>கீரிங்கால் கோரிக்கையை முடிக்க முடியவில்லை. பின்னர் மீண்டும் முயலவும். எதுவும் மாற்றப்படவில்லை.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>கீரிங் கோரிக்கையை நிராகரித்தது. எதுவும் மாற்றப்படவில்லை.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password %@ விரும்புகிறது.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>சேமித்த கடவுச்சொல்லை நகலெடுக்க</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>சேமித்த உள்நுழைவைத் திருத்த</translation>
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
            <translation>அமைப்புகள்</translation>
        </message>
        <message>
            <source>File</source>
            <translation>கோப்பு</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>உள்நுழைவைச் சேர்</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>உள்நுழைவுகளை இறக்குமதி செய்…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>திருத்து</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>செயல்தவிர்</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>மீண்டும் செய்</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>வெட்டு</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>ஒட்டு</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>அனைத்தையும் தேர்ந்தெடு</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>சாளரம்</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>மூடு</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>ஒப்புதல் இன்பாக்ஸைத் திறக்க முடியவில்லை</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>எந்த உலாவியும் %@-ஐ ஏற்கவில்லை. ரிலே URL-ஐயும் உங்கள் இயல்பு உலாவியையும் சரிபார்க்கவும்.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>அந்தக் கோப்பைப் படிக்க முடியவில்லை.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>அந்தக் கோப்பு படிக்க முடியாத அளவுக்குப் பெரியது அல்லது மிக ஆழமாக உள்ளமைக்கப்பட்டது, எனவே எதுவும் இறக்குமதி செய்யப்படவில்லை.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>மொழி</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>மூடு</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>மொழிகளைத் தேடு</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>சாதன மொழியைப் பயன்படுத்து</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>பொருந்தும் மொழிகள் இல்லை</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>உங்கள் கடவுச்சொல் பெட்டகம்</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>உங்கள் இணையதள உள்நுழைவுகளை இங்கே சேமியுங்கள். தேவைப்படும்போது உங்கள் சாதனம் மூலம் பெட்டகத்தைத் திறங்கள்.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>ஒவ்வொரு உள்நுழைதலுக்கும் நீங்களே ஒப்புதல் தருகிறீர்கள்</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>ஓர் உதவியாளர் உள்நுழைய அனுமதி கேட்கும்போது, முடிவெடுக்கும் முன் இணையதளம், கணக்கு, பணி ஆகியவற்றைப் பாருங்கள்.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>உங்கள் முதல் உள்நுழைவைச் சேமியுங்கள்</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>பெட்டகத்தைத் திறந்து “உள்நுழைவைச் சேர்” என்பதைத் தேர்ந்தெடுங்கள். சேமிக்கும்போது கடவுச்சொல்லை உள்ளிடலாம் அல்லது புதிதாக உருவாக்கலாம்.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>மீண்டும் வருக</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>படி %1$@/%2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>தொடர்க</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>பெட்டகத்தைத் திற</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>பெட்டகக் கதவைத் திற</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>பின்செல்</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>அறிமுகத்தைத் தவிர்</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>ஆடியோவை முடக்கு</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>ஆடியோவை இயக்கு</translation>
        </message>
    </context>
</TS>
