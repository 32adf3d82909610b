<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>व्हॉल्ट व्यस्त आहे. Kestravond Password ची दुसरी कोणतीही प्रत बंद करा आणि पुन्हा प्रयत्न करा.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>व्हॉल्ट लॉक आहे.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>तुमची पडताळणी झाली नाही, त्यामुळे काहीही उघडले नाही.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>या कॉम्प्युटरवर तुमची पडताळणी करण्यासाठी फिंगरप्रिंट किंवा लॉगिन पासवर्ड नाही, त्यामुळे व्हॉल्ट लॉकच राहील.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>सेव्ह केलेले व्हॉल्ट वाचता आले नाही. ते जसे होते तसेच ठेवले आहे आणि व्हॉल्ट लॉकच राहील.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>ते लॉगिन आता अस्तित्वात नाही.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>हे लॉगिन कोणत्या वेबसाइट किंवा अ‍ॅपसाठी आहे ते एंटर करा.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>पासवर्ड एंटर करा.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>एखादे फील्ड खूप मोठे आहे.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>वेबसाइट, वापरकर्ता नाव आणि ईमेल पत्त्यामध्ये लाइन ब्रेक असू शकत नाहीत.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>टिपा खूप मोठ्या आहेत.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 लॉगिन सिंक झाले.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 लॉगिन सिंक झाले. %lld फक्त या कॉम्प्युटरवर ठेवली (अ‍ॅपचे नाव आहे किंवा खात्याचे तपशील नाहीत).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld लॉगिन सिंक झाली.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld लॉगिन सिंक झाली. %2$lld फक्त या कॉम्प्युटरवर ठेवली (अ‍ॅपचे नाव आहे किंवा खात्याचे तपशील नाहीत).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>डिस्कनेक्ट झाले. तुमची स्थानिक लॉगिन आणि एन्क्रिप्ट केलेली प्रत अजूनही उपलब्ध आहेत.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>रिकव्हरी की 45 सेकंदांसाठी कॉपी केली.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>हे फोल्डर उपलब्ध नाही. ते तुमच्या फाइल मॅनेजरमध्ये पुन्हा कनेक्ट करा किंवा “फोल्डर बदला” निवडा.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>सिंक पूर्ण होऊ शकले नाही. तुमचे कनेक्शन किंवा फोल्डर तपासा आणि पुन्हा प्रयत्न करा.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>काही आयटमना अजूनही कीरिंगच्या सुधारित संरक्षणाची गरज आहे. पुढच्या वेळी तुम्ही अनलॉक कराल तेव्हा Kestravond Password पुन्हा प्रयत्न करेल.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>तुमचे व्हॉल्ट बदलले आहे. तुमचे नवीन बदल समाविष्ट करण्यासाठी पुन्हा सिंक करा.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>सिंक केलेल्या दोन लॉगिनचा ID एकच आहे. काहीही बदलले नाही.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>हे दुसरेच सिंक केलेले व्हॉल्ट आहे. खाते किंवा निवडलेले फोल्डर तपासा.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>तुमच्या दुसऱ्या डिव्हाइसवरील 44 वर्णांची रिकव्हरी की एंटर करा, किंवा नवीन व्हॉल्टसाठी की तयार करा.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>या व्हॉल्टमध्ये न वाचता येणारे किंवा डुप्लिकेट रेकॉर्ड आहेत. काहीही इंपोर्ट केले नाही.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>या कीने सिंक केलेले व्हॉल्ट उघडता आले नाही. तुमची रिकव्हरी की तपासा. सिंक केलेली प्रत जशी होती तशीच ठेवली आहे.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>हे व्हॉल्ट सिंकच्या 4 MB मर्यादेपेक्षा मोठे आहे.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>दुसऱ्या डिव्हाइसने व्हॉल्ट अपडेट केले आहे. नवीनतम प्रत मर्ज करण्यासाठी “आता सिंक करा” वर क्लिक करा.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>आधीचे सिंक केलेले व्हॉल्ट सापडत नाही. फाइल परत आणा किंवा योग्य ठिकाणाशी पुन्हा कनेक्ट करा.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>तुमच्या सिंक फोल्डरमध्ये या व्हॉल्टच्या परस्परविरोधी प्रती आहेत. पुन्हा सिंक करण्यापूर्वी तुमच्या फाइल मॅनेजरमध्ये हवी ती प्रत ठेवा आणि दुसरी काढून टाका.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>तुमच्या सिंक क्लायंटने तुमचे व्हॉल्ट अजून या कॉम्प्युटरवर डाउनलोड केलेले नाही. फाइल डाउनलोड होऊ द्या, मग पुन्हा “आता सिंक करा” वापरून पाहा.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>खात्याने हे डिव्हाइस टोकन स्वीकारले नाही. तुमच्या Kestravond खात्यातून नवीन टोकन मिळवा.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>सिंक सेवा विनंती पूर्ण करू शकली नाही. सर्व्हर उपलब्ध झाल्यावर पुन्हा प्रयत्न करा.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>तपासणीला खूप वेळ लागला, त्यामुळे ती थांबवली. काहीही कळले नाही.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned शी संपर्क होऊ शकला नाही. काहीही कळले नाही.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned सध्या व्यस्त आहे. काहीही कळले नाही. एका मिनिटाने पुन्हा प्रयत्न करा.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned ने त्रुटी दिली. काहीही कळले नाही.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>उत्तर वाचता आले नाही, त्यामुळे कोणताही निकाल नाही.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>तुमचे पासवर्ड व्हॉल्ट अनलॉक करणे</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>सेव्ह केलेला पासवर्ड दाखवणे</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>सेव्ह केलेले लॉगिन बदलणे</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>सेव्ह केलेले लॉगिन हटवणे</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>तुमच्या व्हॉल्टमध्ये लॉगिन इंपोर्ट करणे</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>पासवर्ड सिंक व्यवस्थापित करणे</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>तुमची सेव्ह केलेली लॉगिन सिंक करणे</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>फोल्डर वापरा</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>सिंक फोल्डर</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond खाते</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>पासवर्ड कॉपी केला. 60 सेकंदांनंतर तो क्लिपबोर्डवरून काढला जाईल.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>वापरकर्ता नाव कॉपी केले.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>ईमेल पत्ता कॉपी केला.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>कॉपी करता आले नाही. पुन्हा प्रयत्न करा.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>ते झाले नाही. काहीही बदलले नाही.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>ते झाले नाही. काहीही सेव्ह केले नाही.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>लॉगिन सेव्ह केले.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>लॉगिन अपडेट केले.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>लॉगिन हटवले.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>त्या फाइलमध्ये कोणतीही लॉगिन सापडली नाहीत.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>इंपोर्ट केलेली लॉगिन: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>इंपोर्ट केलेली लॉगिन: %d. त्यांचे वन-टाइम कोड Kestravond® Authenticator साठी ठेवले आहेत.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>तपासणी चालवता आली नाही.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>रिले पत्ता एंटर करा, उदा. https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>हा वेब पत्ता नाही. https://relay.example.com वापरून पाहा.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>HTTPS वापरा. साधे HTTP फक्त या कॉम्प्युटरवरील localhost साठी स्वीकारले जाते.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>कोणतेही वापरकर्ता नाव किंवा पासवर्ड घालू नका. साइन-इन ब्राउझरमध्येच होते.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>पाथ, क्वेरी किंवा फ्रॅगमेंटशिवाय फक्त पत्ता वापरा.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Kestravond® Password उघडा…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>व्हॉल्ट लॉक करा</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>मंजुरी इनबॉक्स उघडा</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Kestravond Password बंद करा</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>व्हॉल्ट अनलॉक आहे</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>व्हॉल्ट लॉक आहे</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>लॉगिन शोधा</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>कॉपी करा</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>पासवर्ड कॉपी करा</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>लॉगिन इंपोर्ट करा…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>तुमचे पासवर्ड सध्या कुठे आहेत?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>इंस्टॉल केलेले</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>इंस्टॉल केलेले नाही</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>दुसरे अ‍ॅप</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>थेट इंपोर्ट करा</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>फाइलद्वारे</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password या कॉम्प्युटरवर %@ मध्ये सेव्ह केलेली लॉगिन वाचते.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>तुमचे कीरिंग आधी ते अनलॉक करायला सांगू शकते.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>%@ उघडा.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>%@ निवडा.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>फाइल तुमच्या डेस्कटॉपवर सेव्ह करा.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>इथे परत या आणि ती फाइल निवडा.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>दुसऱ्या अ‍ॅपमधून तुमचे पासवर्ड CSV फाइल म्हणून एक्सपोर्ट करा.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>उघडा</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>नंतर फाइल हटवा. ती उघडणारे कोणीही तुमचे पासवर्ड वाचू शकते.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>रद्द करा</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>%@ मधून इंपोर्ट करा</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>फाइल निवडा…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>%@ मध्ये सेव्ह केलेली कोणतीही लॉगिन सापडली नाहीत.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>परवानगी मिळाली नाही, त्यामुळे काहीही इंपोर्ट केले नाही.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>%@ मध्ये सेव्ह केलेली लॉगिन वाचता आली नाहीत. त्याऐवजी फाइलद्वारे इंपोर्ट करा.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>पासवर्ड सिंक करा</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>पूर्ण झाले</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>सिंकची पद्धत</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>वापरकर्ता नाव किंवा ईमेल पत्ता असलेली वेबसाइट लॉगिन सिंक होऊ शकतात. इतर लॉगिन याच कॉम्प्युटरवर राहतात.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Kestravond Quorlen मध्ये डिव्हाइस व्यवस्थापित करा</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Kestravond Quorlen कडून मिळालेले डिव्हाइस टोकन</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>प्रत्येक डिव्हाइसवर तेच सिंक फोल्डर निवडा, जे तुमचा सिंक क्लायंट अद्ययावत ठेवतो. स्थानिक फोल्डर निवडल्यास एन्क्रिप्ट केलेली फाइल याच कॉम्प्युटरवर राहते.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>फोल्डर निवडा…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>रिकव्हरी की</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>तुमच्या दुसऱ्या डिव्हाइसवरील की वापरा, किंवा पहिल्या सिंकसाठी की तयार करा. तिची एक प्रत ठेवा. कनेक्ट केल्यावर नव्याने मर्ज सुरू होते आणि दुसऱ्या डिव्हाइसवर हटवलेली लॉगिन परत येऊ शकतात.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>रिकव्हरी की तयार करा</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>की लपवा</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>की दाखवा</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>की कॉपी करा</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>बदल रद्द करा</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>डिव्हाइस टोकन बदला…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>फोल्डर बदला…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>डिस्कनेक्ट करा…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>आता सिंक करा</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>सिंक होत आहे…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>नव्याने मर्ज सुरू करायचे?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>नव्याने मर्ज करा</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>या कनेक्शनवर दुसरे किंवा पडताळणी न झालेले व्हॉल्ट आहे. एका डिव्हाइसवर हटवलेली लॉगिन दुसऱ्यावरून परत येऊ शकतात.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>हा कॉम्प्युटर डिस्कनेक्ट करायचा?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>डिस्कनेक्ट करा</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>यामुळे सेव्ह केलेले कनेक्शन आणि रिकव्हरी की या कॉम्प्युटरवरून काढली जाईल. पुन्हा कनेक्ट करण्यासाठी कीची एक प्रत ठेवा.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>कॉपी केले</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>पासवर्ड लपवा</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>पासवर्ड दाखवा</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>अंदाजे मजबुती</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>खूप कमकुवत</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>कमकुवत</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>ठीक</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>मजबूत</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>खूप मजबूत</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>रेटिंग नाही</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>ज्ञात डेटा लीक तपासा</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>हा पासवर्ड Have I Been Pwned वर तपासा. त्याच्या हॅशचे फक्त पहिले पाच वर्ण तुमच्या कॉम्प्युटरबाहेर जातात.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Have I Been Pwned वर तपासत आहे…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>हा पासवर्ड ज्ञात डेटा लीकमध्ये एकदा आढळला आहे. नवीन पासवर्ड निवडा आणि तो जिथे जिथे वापरता तिथे बदला.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>हा पासवर्ड ज्ञात डेटा लीकमध्ये %lld वेळा आढळला आहे. नवीन पासवर्ड निवडा आणि तो जिथे जिथे वापरता तिथे बदला.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>ज्ञात डेटा लीकमध्ये कोणतीही जुळणी आढळली नाही. तरीही तो इतर मार्गांनी उघड झाला असू शकतो.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>व्हॉल्ट लवकरच लॉक होईल. ते उघडे ठेवण्यासाठी संपादन सुरू ठेवा.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>संपादन सुरू ठेवा</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>लॉगिन जोडा</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>लॉगिन संपादित करा</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>वेबसाइट</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>वापरकर्ता नाव</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>ईमेल पत्ता</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>पासवर्ड</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>पासवर्ड तयार करा</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>अधिक पर्याय</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>नाव</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>आयकन</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>टिपा</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>चित्र निवडा…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>चित्र काढा</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>ते चित्र वापरता आले नाही.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>5 मिनिटे कोणतीही हालचाल न झाल्यास व्हॉल्ट लॉक होते. सेव्ह न केलेले बदल गमावले जातात.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>सेव्ह करा</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>लॉक करा</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>सेटिंग्ज</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>स्वरूप</translation>
        </message>
        <message>
            <source>System</source>
            <translation>सिस्टम</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>लाइट</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>डार्क</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>ध्वनी इफेक्ट</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>रिले URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>स्थानिक रिले वापरा</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>शोधा</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>शोध साफ करा</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>सिंक</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>जुळणारे काही नाही</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>खात्याचे तपशील नाहीत</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>लॉगिन निवडा</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>पाहण्यासाठी किंवा कॉपी करण्यासाठी डावीकडील लॉगिन निवडा.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>तुमचे व्हॉल्ट रिकामे आहे</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>अजून राखण करण्यासारखे काही नाही. लॉगिन जोडा आणि या दाराला काम द्या.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>पासवर्ड लपवला आहे</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>वन-टाइम कोड</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Kestravond® Authenticator साठी ठेवला आहे.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Authenticator मिळवा</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>वापरकर्ता नाव कॉपी करा</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>ईमेल पत्ता कॉपी करा</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>संपादित करा…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>हटवा…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>सेव्ह केलेला पासवर्ड तपासणे</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>मागे</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>हे लॉगिन हटवायचे?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>ते या कॉम्प्युटरच्या व्हॉल्टमधून काढले जाईल आणि परत आणता येणार नाही.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>हटवा</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>अनलॉक करा…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>ते उघडण्यासाठी तुमच्या फिंगरप्रिंटने किंवा लॉगिन पासवर्डने पडताळणी करा.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>ते उघडण्यासाठी तुमच्या लॉगिन पासवर्डने पडताळणी करा.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>सुरू ठेवा</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>तुमची पडताळणी करणारा सहायक प्रोग्राम या इंस्टॉलेशनमध्ये नाही, त्यामुळे व्हॉल्ट लॉकच राहील. हे दुरुस्त करण्यासाठी Kestravond Password पुन्हा इंस्टॉल करा.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>तुमच्या सेटिंग्ज वाचता आल्या नाहीत, म्हणून डीफॉल्ट सेटिंग्ज वापरल्या जात आहेत आणि Kestravond Password पुन्हा सुरू होईपर्यंत वेबसाइट आयकन बंद राहतील. खराब झालेल्या फाइलचे नाव बदलून %@ केले आहे.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>तुमच्या सेटिंग्ज वाचता आल्या नाहीत, म्हणून डीफॉल्ट सेटिंग्ज वापरल्या जात आहेत आणि Kestravond Password पुन्हा सुरू होईपर्यंत वेबसाइट आयकन बंद राहतील. सेटिंग्ज फाइल होती तशीच सोडली आहे.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>वेबसाइट आयकनची सेटिंग वाचता आली नाही, म्हणून Kestravond Password पुन्हा सुरू होईपर्यंत वेबसाइट आयकन बंद राहतील.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>कीरिंग लॉक आहे. ते अनलॉक करून पुन्हा प्रयत्न करा. काहीही बदलले नाही.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>कीरिंगमध्ये व्हॉल्टचा आयटम नाही. काहीही बदलले नाही.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>दरम्यान दुसऱ्या प्रोग्रामने कीरिंगमधील व्हॉल्ट बदलला. काहीही बदलले नाही.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>कोणतीही कीरिंग सेवा उपलब्ध नाही. एखादी सुरू करून पुन्हा प्रयत्न करा. काहीही बदलले नाही.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>कीरिंगने वेळेत उत्तर दिले नाही. थोड्या वेळाने पुन्हा प्रयत्न करा. काहीही बदलले नाही.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>डिस्क भरलेली असल्यामुळे कीरिंग सेव्ह करू शकले नाही. काहीही बदलले नाही.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>कीरिंग विनंती पूर्ण करू शकले नाही. नंतर पुन्हा प्रयत्न करा. काहीही बदलले नाही.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>कीरिंगने विनंती नाकारली. काहीही बदलले नाही.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password परवानगी मागत आहे: %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>सेव्ह केलेला पासवर्ड कॉपी करणे</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>सेव्ह केलेले लॉगिन संपादित करणे</translation>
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
            <translation>सेटिंग्ज</translation>
        </message>
        <message>
            <source>File</source>
            <translation>फाइल</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>लॉगिन जोडा</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>लॉगिन इंपोर्ट करा…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>संपादन</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>पूर्ववत करा</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>पुन्हा करा</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>कापा</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>पेस्ट करा</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>सर्व निवडा</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>विंडो</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>बंद करा</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>मंजुरी इनबॉक्स उघडता आला नाही</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>कोणत्याही ब्राउझरने %@ उघडले नाही. रिले URL आणि तुमचा डीफॉल्ट ब्राउझर तपासा.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>ती फाइल वाचता आली नाही.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>ती फाइल वाचण्यासाठी खूप मोठी आहे किंवा खूप खोलवर नेस्ट केलेली आहे, त्यामुळे काहीही इंपोर्ट केले नाही.</translation>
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
            <translation>बंद करा</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>भाषा शोधा</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>डिव्हाइसची भाषा वापरा</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>जुळणारी भाषा नाही</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>तुमचे पासवर्ड व्हॉल्ट</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>तुमची वेबसाइट लॉगिन इथे सेव्ह करा. गरज असेल तेव्हा तुमच्या डिव्हाइसने व्हॉल्ट उघडा.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>प्रत्येक साइन-इनला मंजुरी तुम्हीच देता</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>एखादा असिस्टंट साइन इन करायला सांगतो तेव्हा, निर्णय घेण्यापूर्वी वेबसाइट, खाते आणि काम तपासा.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>तुमचे पहिले लॉगिन सेव्ह करा</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>तुमचे व्हॉल्ट उघडा आणि “लॉगिन जोडा” निवडा. सेव्ह करताना तुम्ही पासवर्ड एंटर करू शकता किंवा नवीन तयार करू शकता.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>पुन्हा स्वागत आहे</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>पायरी %1$@/%2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>सुरू ठेवा</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>व्हॉल्ट उघडा</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>व्हॉल्टचे दार उघडा</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>मागे</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>परिचय वगळा</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>ऑडिओ म्यूट करा</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>ऑडिओ सुरू करा</translation>
        </message>
    </context>
</TS>
