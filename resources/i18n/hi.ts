<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>वॉल्ट व्यस्त है। Kestravond Password की कोई दूसरी कॉपी बंद करें और फिर से कोशिश करें।</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>वॉल्ट लॉक है।</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>आपकी पुष्टि नहीं हो सकी, इसलिए कुछ भी नहीं खोला गया।</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>इस कंप्यूटर पर आपकी पुष्टि के लिए न फ़िंगरप्रिंट है, न लॉगिन पासवर्ड, इसलिए वॉल्ट लॉक ही रहेगा।</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>सहेजा गया वॉल्ट पढ़ा नहीं जा सका। उसे जस का तस छोड़ दिया गया है और वॉल्ट लॉक ही रहेगा।</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>वह लॉगिन अब मौजूद नहीं है।</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>वह वेबसाइट या ऐप दर्ज करें जिसके लिए यह लॉगिन है।</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>पासवर्ड दर्ज करें।</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>कोई एक फ़ील्ड बहुत लंबा है।</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>वेबसाइट, उपयोगकर्ता नाम और ईमेल पते में लाइन ब्रेक नहीं हो सकते।</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>नोट्स बहुत लंबे हैं।</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 लॉगिन सिंक किया गया।</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 लॉगिन सिंक किया गया। %lld सिर्फ़ इस कंप्यूटर पर रखे गए (ऐप का नाम है या खाते का विवरण नहीं है)।</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld लॉगिन सिंक किए गए।</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld लॉगिन सिंक किए गए। %2$lld सिर्फ़ इस कंप्यूटर पर रखे गए (ऐप का नाम है या खाते का विवरण नहीं है)।</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>डिस्कनेक्ट हो गया। आपके स्थानीय लॉगिन और एन्क्रिप्ट की गई कॉपी अब भी उपलब्ध हैं।</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>रिकवरी कुंजी 45 सेकंड के लिए कॉपी की गई।</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>यह फ़ोल्डर उपलब्ध नहीं है। इसे अपने फ़ाइल मैनेजर में फिर से कनेक्ट करें या “फ़ोल्डर बदलें” चुनें।</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>सिंक पूरा नहीं हो सका। अपना कनेक्शन या फ़ोल्डर जाँचें और फिर से कोशिश करें।</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>कुछ आइटम को अब भी कीरिंग की बेहतर सुरक्षा चाहिए। अगली बार अनलॉक करने पर Kestravond Password फिर से कोशिश करेगा।</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>आपका वॉल्ट बदल गया है। अपने नए बदलाव शामिल करने के लिए फिर से सिंक करें।</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>सिंक किए गए दो लॉगिन की आईडी एक ही है। कुछ भी नहीं बदला गया।</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>यह कोई दूसरा सिंक किया गया वॉल्ट है। खाता या चुना गया फ़ोल्डर जाँचें।</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>अपने दूसरे डिवाइस से 44 वर्णों वाली रिकवरी कुंजी दर्ज करें, या नए वॉल्ट के लिए कुंजी बनाएँ।</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>इस वॉल्ट में ऐसे रिकॉर्ड हैं जो पढ़े नहीं जा सकते या दोहराए गए हैं। कुछ भी इंपोर्ट नहीं किया गया।</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>इस कुंजी से सिंक किया गया वॉल्ट नहीं खुल सका। अपनी रिकवरी कुंजी जाँचें। सिंक की गई कॉपी को जस का तस छोड़ दिया गया है।</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>यह वॉल्ट सिंक की 4 MB की सीमा से बड़ा है।</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>किसी दूसरे डिवाइस ने वॉल्ट अपडेट किया है। नई कॉपी मर्ज करने के लिए “अभी सिंक करें” पर क्लिक करें।</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>पिछला सिंक किया गया वॉल्ट नहीं मिल रहा। फ़ाइल वापस लाएँ या सही जगह से फिर से कनेक्ट करें।</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>आपके सिंक फ़ोल्डर में इस वॉल्ट की आपस में टकराती कॉपियाँ हैं। अपने फ़ाइल मैनेजर में जो कॉपी चाहिए उसे रखें और फिर से सिंक करने से पहले दूसरी हटा दें।</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>आपके सिंक क्लाइंट ने अभी तक आपका वॉल्ट इस कंप्यूटर पर डाउनलोड नहीं किया है। फ़ाइल डाउनलोड होने दें, फिर “अभी सिंक करें” दोबारा आज़माएँ।</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>खाते ने यह डिवाइस टोकन स्वीकार नहीं किया। अपने Kestravond खाते से नया टोकन लें।</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>सिंक सेवा अनुरोध पूरा नहीं कर सकी। सर्वर उपलब्ध होने पर फिर से कोशिश करें।</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>जाँच में बहुत ज़्यादा समय लगा, इसलिए उसे रोक दिया गया। कुछ पता नहीं चला।</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned से संपर्क नहीं हो सका। कुछ पता नहीं चला।</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned अभी व्यस्त है। कुछ पता नहीं चला। एक मिनट बाद फिर से कोशिश करें।</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned ने गड़बड़ी की सूचना दी। कुछ पता नहीं चला।</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>जवाब पढ़ा नहीं जा सका, इसलिए कोई नतीजा नहीं है।</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>अपना पासवर्ड वॉल्ट अनलॉक करना</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>सहेजा गया पासवर्ड दिखाना</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>सहेजा गया लॉगिन बदलना</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>सहेजा गया लॉगिन मिटाना</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>अपने वॉल्ट में लॉगिन इंपोर्ट करना</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>पासवर्ड सिंक प्रबंधित करना</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>अपने सहेजे गए लॉगिन सिंक करना</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>फ़ोल्डर इस्तेमाल करें</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>सिंक फ़ोल्डर</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond खाता</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>पासवर्ड कॉपी हो गया। 60 सेकंड में इसे क्लिपबोर्ड से हटा दिया जाएगा।</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>उपयोगकर्ता नाम कॉपी हो गया।</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>ईमेल पता कॉपी हो गया।</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>कॉपी नहीं हो सका। फिर से कोशिश करें।</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>यह काम नहीं हुआ। कुछ भी नहीं बदला गया।</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>यह काम नहीं हुआ। कुछ भी सहेजा नहीं गया।</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>लॉगिन सहेजा गया।</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>लॉगिन अपडेट किया गया।</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>लॉगिन मिटाया गया।</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>उस फ़ाइल में कोई लॉगिन नहीं मिला।</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>इंपोर्ट किए गए लॉगिन: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>इंपोर्ट किए गए लॉगिन: %d। उनके वन-टाइम कोड Kestravond® Authenticator के लिए रखे गए हैं।</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>जाँच नहीं चलाई जा सकी।</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>रिले पता दर्ज करें, जैसे https://relay.example.com</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>यह वेब पता नहीं है। https://relay.example.com आज़माएँ।</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>HTTPS इस्तेमाल करें। सादा HTTP सिर्फ़ इस कंप्यूटर के localhost के लिए स्वीकार किया जाता है।</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>कोई उपयोगकर्ता नाम या पासवर्ड न डालें। साइन-इन ब्राउज़र में ही होता है।</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>सिर्फ़ पता इस्तेमाल करें, बिना पाथ, क्वेरी या फ़्रैगमेंट के।</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Kestravond® Password खोलें…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>वॉल्ट लॉक करें</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>मंज़ूरी इनबॉक्स खोलें</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Kestravond Password बंद करें</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>वॉल्ट अनलॉक है</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>वॉल्ट लॉक है</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>लॉगिन खोजें</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>कॉपी करें</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>पासवर्ड कॉपी करें</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>लॉगिन इंपोर्ट करें…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>आपके पासवर्ड अभी कहाँ हैं?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>इंस्टॉल है</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>इंस्टॉल नहीं है</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>दूसरा ऐप</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>सीधे इंपोर्ट करें</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>फ़ाइल से</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password इस कंप्यूटर पर %@ में सहेजे गए लॉगिन पढ़ता है।</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>हो सकता है आपकी कीरिंग पहले अनलॉक करने को कहे।</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>%@ खोलें।</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>%@ चुनें।</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>फ़ाइल को अपने डेस्कटॉप पर सहेजें।</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>यहाँ वापस आएँ और वह फ़ाइल चुनें।</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>दूसरे ऐप से अपने पासवर्ड CSV फ़ाइल के रूप में एक्सपोर्ट करें।</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>खोलें</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>बाद में फ़ाइल मिटा दें। जो भी इसे खोलेगा, वह आपके पासवर्ड पढ़ सकता है।</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>रद्द करें</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>%@ से इंपोर्ट करें</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>फ़ाइल चुनें…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>%@ में कोई सहेजा गया लॉगिन नहीं मिला।</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>अनुमति नहीं मिली, इसलिए कुछ भी इंपोर्ट नहीं किया गया।</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>%@ में सहेजे गए लॉगिन पढ़े नहीं जा सके। इसके बजाय फ़ाइल से इंपोर्ट करें।</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>पासवर्ड सिंक करें</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>हो गया</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>सिंक का तरीका</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>उपयोगकर्ता नाम या ईमेल पते वाले वेबसाइट लॉगिन सिंक हो सकते हैं। बाकी लॉगिन इसी कंप्यूटर पर रहते हैं।</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Kestravond Quorlen में डिवाइस प्रबंधित करें</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Kestravond Quorlen से मिला डिवाइस टोकन</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>हर डिवाइस पर वही सिंक फ़ोल्डर चुनें, जिसे आपका सिंक क्लाइंट अप-टू-डेट रखता हो। स्थानीय फ़ोल्डर चुनने पर एन्क्रिप्ट की गई फ़ाइल इसी कंप्यूटर पर रहती है।</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>फ़ोल्डर चुनें…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>रिकवरी कुंजी</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>अपने दूसरे डिवाइस की कुंजी इस्तेमाल करें, या पहले सिंक के लिए कुंजी बनाएँ। इसकी एक कॉपी रखें। कनेक्ट करने पर नए सिरे से मर्ज शुरू होता है, जिससे दूसरे डिवाइस पर मिटाए गए लॉगिन वापस आ सकते हैं।</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>रिकवरी कुंजी बनाएँ</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>कुंजी छिपाएँ</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>कुंजी दिखाएँ</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>कुंजी कॉपी करें</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>बदलाव रद्द करें</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>डिवाइस टोकन बदलें…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>फ़ोल्डर बदलें…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>डिस्कनेक्ट करें…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>अभी सिंक करें</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>सिंक हो रहा है…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>नए सिरे से मर्ज शुरू करें?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>नए सिरे से मर्ज करें</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>इस कनेक्शन पर कोई दूसरा या असत्यापित वॉल्ट है। एक डिवाइस पर मिटाए गए लॉगिन दूसरे से वापस आ सकते हैं।</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>इस कंप्यूटर को डिस्कनेक्ट करें?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>डिस्कनेक्ट करें</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>इससे सहेजा गया कनेक्शन और रिकवरी कुंजी इस कंप्यूटर से हट जाएँगे। फिर से कनेक्ट करने के लिए कुंजी की एक कॉपी रखें।</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>कॉपी हो गया</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>पासवर्ड छिपाएँ</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>पासवर्ड दिखाएँ</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>अनुमानित मज़बूती</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>बहुत कमज़ोर</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>कमज़ोर</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>ठीक-ठाक</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>मज़बूत</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>बहुत मज़बूत</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>रेटिंग नहीं</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>ज्ञात डेटा लीक जाँचें</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>इस पासवर्ड को Have I Been Pwned पर जाँचें। इसके हैश के सिर्फ़ पहले पाँच वर्ण आपके कंप्यूटर से बाहर जाते हैं।</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Have I Been Pwned से जाँच हो रही है…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>यह पासवर्ड ज्ञात डेटा लीक में एक बार मिला है। नया पासवर्ड चुनें और जहाँ भी इसका इस्तेमाल करते हैं, वहाँ इसे बदलें।</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>यह पासवर्ड ज्ञात डेटा लीक में %lld बार मिला है। नया पासवर्ड चुनें और जहाँ भी इसका इस्तेमाल करते हैं, वहाँ इसे बदलें।</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>ज्ञात डेटा लीक में कोई मेल नहीं मिला। फिर भी यह कहीं और उजागर हुआ हो सकता है।</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>वॉल्ट जल्द ही लॉक हो जाएगा। इसे खुला रखने के लिए संपादन जारी रखें।</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>संपादन जारी रखें</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>लॉगिन जोड़ें</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>लॉगिन संपादित करें</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>वेबसाइट</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>उपयोगकर्ता नाम</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>ईमेल पता</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>पासवर्ड</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>पासवर्ड बनाएँ</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>और विकल्प</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>नाम</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>आइकन</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>नोट्स</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>तस्वीर चुनें…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>तस्वीर हटाएँ</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>वह तस्वीर इस्तेमाल नहीं की जा सकी।</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>5 मिनट तक कोई गतिविधि न होने पर वॉल्ट लॉक हो जाता है। बिना सहेजे बदलाव खो जाते हैं।</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>सहेजें</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>लॉक करें</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>सेटिंग</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>रूप-रंग</translation>
        </message>
        <message>
            <source>System</source>
            <translation>सिस्टम</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>हल्का</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>गहरा</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>साउंड इफ़ेक्ट</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>रिले URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>स्थानीय रिले इस्तेमाल करें</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>खोजें</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>खोज साफ़ करें</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>सिंक</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>कोई मेल नहीं</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>खाते का कोई विवरण नहीं</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>कोई लॉगिन चुनें</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>देखने या कॉपी करने के लिए बाईं ओर कोई लॉगिन चुनें।</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>आपका वॉल्ट खाली है</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>अभी पहरा देने को कुछ नहीं है। कोई लॉगिन जोड़ें और इस दरवाज़े को काम दें।</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>पासवर्ड छिपा है</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>वन-टाइम कोड</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Kestravond® Authenticator के लिए रखा गया।</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Authenticator पाएँ</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>उपयोगकर्ता नाम कॉपी करें</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>ईमेल पता कॉपी करें</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>संपादित करें…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>मिटाएँ…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>सहेजा गया पासवर्ड जाँचना</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>वापस</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>यह लॉगिन मिटाएँ?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>इसे इस कंप्यूटर के वॉल्ट से हटा दिया जाएगा और वापस नहीं लाया जा सकेगा।</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>मिटाएँ</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>अनलॉक करें…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>इसे खोलने के लिए अपने फ़िंगरप्रिंट या लॉगिन पासवर्ड से पुष्टि करें।</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>इसे खोलने के लिए अपने लॉगिन पासवर्ड से पुष्टि करें।</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>जारी रखें</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>आपको सत्यापित करने वाला सहायक प्रोग्राम इस इंस्टॉलेशन में नहीं है, इसलिए वॉल्ट लॉक रहेगा। इसे ठीक करने के लिए Kestravond Password फिर से इंस्टॉल करें।</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>आपकी सेटिंग्स पढ़ी नहीं जा सकीं, इसलिए डिफ़ॉल्ट सेटिंग्स इस्तेमाल हो रही हैं और Kestravond Password के दोबारा शुरू होने तक वेबसाइट आइकन बंद रहेंगे। खराब फ़ाइल का नाम बदलकर %@ कर दिया गया है।</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>आपकी सेटिंग्स पढ़ी नहीं जा सकीं, इसलिए डिफ़ॉल्ट सेटिंग्स इस्तेमाल हो रही हैं और Kestravond Password के दोबारा शुरू होने तक वेबसाइट आइकन बंद रहेंगे। सेटिंग्स फ़ाइल जैसी थी वैसी ही छोड़ दी गई है।</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>वेबसाइट आइकन की सेटिंग पढ़ी नहीं जा सकी, इसलिए Kestravond Password के दोबारा शुरू होने तक वेबसाइट आइकन बंद रहेंगे।</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>कीरिंग लॉक है। इसे अनलॉक करके फिर से कोशिश करें। कुछ भी नहीं बदला गया।</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>कीरिंग में वॉल्ट का आइटम मौजूद नहीं है। कुछ भी नहीं बदला गया।</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>इस बीच किसी दूसरे प्रोग्राम ने कीरिंग में वॉल्ट बदल दिया। कुछ भी नहीं बदला गया।</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>कोई कीरिंग सेवा उपलब्ध नहीं है। कोई एक सेवा शुरू करके फिर से कोशिश करें। कुछ भी नहीं बदला गया।</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>कीरिंग ने समय पर जवाब नहीं दिया। थोड़ी देर बाद फिर से कोशिश करें। कुछ भी नहीं बदला गया।</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>डिस्क भरी होने के कारण कीरिंग सहेज नहीं सका। कुछ भी नहीं बदला गया।</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>कीरिंग अनुरोध पूरा नहीं कर सका। बाद में फिर से कोशिश करें। कुछ भी नहीं बदला गया।</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>कीरिंग ने अनुरोध अस्वीकार कर दिया। कुछ भी नहीं बदला गया।</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password अनुमति माँग रहा है: %@।</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>सहेजा गया पासवर्ड कॉपी करना</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>सहेजा गया लॉगिन संपादित करना</translation>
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
            <translation>सेटिंग</translation>
        </message>
        <message>
            <source>File</source>
            <translation>फ़ाइल</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>लॉगिन जोड़ें</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>लॉगिन इंपोर्ट करें…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>संपादन</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>पहले जैसा करें</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>फिर से करें</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>काटें</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>चिपकाएँ</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>सभी चुनें</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>विंडो</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>बंद करें</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>मंज़ूरी इनबॉक्स नहीं खुल सका</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>किसी भी ब्राउज़र ने %@ नहीं खोला। रिले URL और अपना डिफ़ॉल्ट ब्राउज़र जाँचें।</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>वह फ़ाइल पढ़ी नहीं जा सकी।</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>वह फ़ाइल पढ़ने के लिए बहुत बड़ी है या बहुत गहराई तक नेस्टेड है, इसलिए कुछ भी इंपोर्ट नहीं किया गया।</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>भाषा</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>बंद करें</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>भाषाएँ खोजें</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>डिवाइस की भाषा इस्तेमाल करें</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>कोई मिलती-जुलती भाषा नहीं</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>आपका पासवर्ड वॉल्ट</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>अपने वेबसाइट लॉगिन यहाँ सहेजें। ज़रूरत पड़ने पर अपने डिवाइस से वॉल्ट खोलें।</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>हर साइन-इन को मंज़ूरी आप देते हैं</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>जब कोई असिस्टेंट साइन इन करने को कहे, तो फ़ैसला करने से पहले वेबसाइट, खाता और काम देख लें।</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>अपना पहला लॉगिन सहेजें</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>अपना वॉल्ट खोलें और “लॉगिन जोड़ें” चुनें। सहेजते समय आप पासवर्ड दर्ज कर सकते हैं या नया बना सकते हैं।</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>फिर से स्वागत है</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>चरण %1$@/%2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>जारी रखें</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>वॉल्ट खोलें</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>वॉल्ट का दरवाज़ा खोलें</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>वापस</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>परिचय छोड़ें</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>ऑडियो म्यूट करें</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>ऑडियो चालू करें</translation>
        </message>
    </context>
</TS>
