<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>ভল্টটি ব্যস্ত আছে। Kestravond Password-এর অন্য কোনো কপি বন্ধ করে আবার চেষ্টা করুন।</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>ভল্ট লক করা আছে।</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>আপনাকে যাচাই করা যায়নি, তাই কিছুই খোলা হয়নি।</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>এই কম্পিউটারে আপনাকে যাচাই করার মতো আঙুলের ছাপ বা লগইন পাসওয়ার্ড নেই, তাই ভল্ট লক থাকবে।</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>সেভ করা ভল্টটি পড়া যায়নি। এটি যেমন ছিল তেমনই রাখা হয়েছে এবং ভল্ট লক থাকবে।</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>সেই লগইনটি আর নেই।</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>এই লগইনটি কোন ওয়েবসাইট বা অ্যাপের জন্য, তা লিখুন।</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>একটি পাসওয়ার্ড লিখুন।</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>একটি ফিল্ড খুব বড়।</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>ওয়েবসাইট, ব্যবহারকারীর নাম ও ইমেল ঠিকানায় লাইন ব্রেক থাকতে পারবে না।</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>নোট খুব বড়।</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1টি লগইন সিঙ্ক হয়েছে।</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1টি লগইন সিঙ্ক হয়েছে। %lldটি শুধু এই কম্পিউটারে রাখা হয়েছে (অ্যাপের নাম আছে বা অ্যাকাউন্টের বিবরণ নেই)।</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lldটি লগইন সিঙ্ক হয়েছে।</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lldটি লগইন সিঙ্ক হয়েছে। %2$lldটি শুধু এই কম্পিউটারে রাখা হয়েছে (অ্যাপের নাম আছে বা অ্যাকাউন্টের বিবরণ নেই)।</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>সংযোগ বিচ্ছিন্ন হয়েছে। আপনার স্থানীয় লগইন ও এনক্রিপ্ট করা কপি এখনও পাওয়া যাবে।</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>রিকভারি কী 45 সেকেন্ডের জন্য কপি করা হয়েছে।</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>এই ফোল্ডারটি পাওয়া যাচ্ছে না। ফাইল ম্যানেজারে এটি আবার সংযুক্ত করুন বা “ফোল্ডার পরিবর্তন করুন” বেছে নিন।</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>সিঙ্ক শেষ করা যায়নি। আপনার সংযোগ বা ফোল্ডার দেখে আবার চেষ্টা করুন।</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>কিছু আইটেমের জন্য এখনও কীরিং-এর উন্নত সুরক্ষা দরকার। পরের বার আনলক করলে Kestravond Password আবার চেষ্টা করবে।</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>আপনার ভল্ট বদলেছে। সাম্প্রতিক পরিবর্তনগুলি যোগ করতে আবার সিঙ্ক করুন।</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>সিঙ্ক করা দুটি লগইনের আইডি একই। কিছুই পরিবর্তন করা হয়নি।</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>এটি অন্য একটি সিঙ্ক করা ভল্ট। অ্যাকাউন্ট বা বেছে নেওয়া ফোল্ডারটি দেখুন।</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>আপনার অন্য ডিভাইস থেকে 44 অক্ষরের রিকভারি কী লিখুন, অথবা নতুন ভল্টের জন্য একটি কী তৈরি করুন।</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>এই ভল্টে অপঠনযোগ্য বা ডুপ্লিকেট রেকর্ড আছে। কিছুই ইমপোর্ট করা হয়নি।</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>এই কী দিয়ে সিঙ্ক করা ভল্টটি খোলা যায়নি। আপনার রিকভারি কী দেখুন। সিঙ্ক করা কপিটি যেমন ছিল তেমনই রাখা হয়েছে।</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>এই ভল্টটি সিঙ্কের 4 MB সীমা ছাড়িয়ে গেছে।</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>অন্য একটি ডিভাইস ভল্টটি আপডেট করেছে। সর্বশেষ কপি মার্জ করতে “এখনই সিঙ্ক করুন”-এ ক্লিক করুন।</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>আগের সিঙ্ক করা ভল্টটি পাওয়া যাচ্ছে না। ফাইলটি ফিরিয়ে আনুন বা সঠিক গন্তব্যে আবার সংযোগ করুন।</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>আপনার সিঙ্ক ফোল্ডারে এই ভল্টের পরস্পরবিরোধী কপি আছে। আবার সিঙ্ক করার আগে ফাইল ম্যানেজারে যে কপিটি চান সেটি রাখুন এবং অন্যটি সরিয়ে দিন।</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>আপনার সিঙ্ক ক্লায়েন্ট এখনও এই কম্পিউটারে আপনার ভল্ট ডাউনলোড করেনি। ফাইলটি ডাউনলোড হতে দিন, তারপর আবার “এখনই সিঙ্ক করুন” চেষ্টা করুন।</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>অ্যাকাউন্টটি এই ডিভাইস টোকেন গ্রহণ করেনি। আপনার Kestravond অ্যাকাউন্ট থেকে একটি নতুন টোকেন নিন।</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>সিঙ্ক পরিষেবা অনুরোধটি সম্পূর্ণ করতে পারেনি। সার্ভার উপলভ্য হলে আবার চেষ্টা করুন।</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>যাচাইয়ে খুব বেশি সময় লাগায় এটি থামিয়ে দেওয়া হয়েছে। কিছুই জানা যায়নি।</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned-এর সাথে যোগাযোগ করা যায়নি। কিছুই জানা যায়নি।</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned এখন ব্যস্ত। কিছুই জানা যায়নি। এক মিনিট পরে আবার চেষ্টা করুন।</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned একটি ত্রুটি দেখিয়েছে। কিছুই জানা যায়নি।</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>উত্তরটি পড়া যায়নি, তাই কোনো ফলাফল নেই।</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>আপনার পাসওয়ার্ড ভল্ট আনলক করা</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>সেভ করা পাসওয়ার্ড দেখানো</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>সেভ করা লগইন পরিবর্তন করা</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>সেভ করা লগইন মুছে ফেলা</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>আপনার ভল্টে লগইন ইমপোর্ট করা</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>পাসওয়ার্ড সিঙ্ক পরিচালনা করা</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>আপনার সেভ করা লগইন সিঙ্ক করা</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>ফোল্ডার ব্যবহার করুন</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>সিঙ্ক ফোল্ডার</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond অ্যাকাউন্ট</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>পাসওয়ার্ড কপি করা হয়েছে। 60 সেকেন্ড পরে এটি ক্লিপবোর্ড থেকে মুছে যাবে।</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>ব্যবহারকারীর নাম কপি করা হয়েছে।</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>ইমেল ঠিকানা কপি করা হয়েছে।</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>কপি করা যায়নি। আবার চেষ্টা করুন।</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>কাজটি হয়নি। কিছুই পরিবর্তন করা হয়নি।</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>কাজটি হয়নি। কিছুই সেভ করা হয়নি।</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>লগইন সেভ করা হয়েছে।</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>লগইন আপডেট করা হয়েছে।</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>লগইন মুছে ফেলা হয়েছে।</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>সেই ফাইলে কোনো লগইন পাওয়া যায়নি।</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>ইমপোর্ট করা লগইন: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>ইমপোর্ট করা লগইন: %d। এগুলির ওয়ান-টাইম কোড Kestravond® Authenticator-এর জন্য রাখা হয়েছে।</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>যাচাই চালানো যায়নি।</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>একটি রিলে ঠিকানা লিখুন, যেমন https://relay.example.com</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>এটি কোনো ওয়েব ঠিকানা নয়। https://relay.example.com চেষ্টা করুন।</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>HTTPS ব্যবহার করুন। সাধারণ HTTP শুধু এই কম্পিউটারের localhost-এর জন্য গ্রহণ করা হয়।</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>কোনো ব্যবহারকারীর নাম বা পাসওয়ার্ড দেবেন না। সাইন-ইন ব্রাউজারেই হয়।</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>পাথ, কোয়েরি বা ফ্র্যাগমেন্ট ছাড়া শুধু ঠিকানাটি ব্যবহার করুন।</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Kestravond® Password খুলুন…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>ভল্ট লক করুন</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>অনুমোদন ইনবক্স খুলুন</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Kestravond Password বন্ধ করুন</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>ভল্ট আনলক করা আছে</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>ভল্ট লক করা আছে</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>লগইন খুঁজুন</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>কপি করুন</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>পাসওয়ার্ড কপি করুন</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>লগইন ইমপোর্ট করুন…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>আপনার পাসওয়ার্ড এখন কোথায় আছে?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>ইনস্টল করা আছে</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>ইনস্টল করা নেই</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>অন্য অ্যাপ</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>সরাসরি ইমপোর্ট করুন</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>ফাইল দিয়ে</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password এই কম্পিউটারে %@-এ সেভ করা লগইনগুলি পড়ে।</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>আপনার কীরিং প্রথমে সেটি আনলক করতে বলতে পারে।</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>%@ খুলুন।</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>%@ বেছে নিন।</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>ফাইলটি আপনার ডেস্কটপে সেভ করুন।</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>এখানে ফিরে এসে সেই ফাইলটি বেছে নিন।</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>অন্য অ্যাপ থেকে আপনার পাসওয়ার্ড CSV ফাইল হিসেবে এক্সপোর্ট করুন।</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>খুলুন</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>পরে ফাইলটি মুছে ফেলুন। যে কেউ এটি খুললে আপনার পাসওয়ার্ড পড়তে পারবে।</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>বাতিল করুন</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>%@ থেকে ইমপোর্ট করুন</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>ফাইল বেছে নিন…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>%@-এ কোনো সেভ করা লগইন পাওয়া যায়নি।</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>অনুমতি দেওয়া হয়নি, তাই কিছুই ইমপোর্ট করা হয়নি।</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>%@-এ সেভ করা লগইন পড়া যায়নি। তার বদলে ফাইল দিয়ে ইমপোর্ট করুন।</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>পাসওয়ার্ড সিঙ্ক করুন</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>হয়ে গেছে</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>সিঙ্কের মাধ্যম</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>ব্যবহারকারীর নাম বা ইমেল ঠিকানা থাকা ওয়েবসাইট লগইন সিঙ্ক করা যায়। অন্য লগইন এই কম্পিউটারেই থাকে।</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Kestravond Quorlen-এ ডিভাইস পরিচালনা করুন</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Kestravond Quorlen থেকে পাওয়া ডিভাইস টোকেন</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>প্রতিটি ডিভাইসে একই সিঙ্ক ফোল্ডার বেছে নিন, যেটি আপনার সিঙ্ক ক্লায়েন্ট হালনাগাদ রাখে। স্থানীয় ফোল্ডার বেছে নিলে এনক্রিপ্ট করা ফাইলটি এই কম্পিউটারেই থাকে।</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>ফোল্ডার বেছে নিন…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>রিকভারি কী</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>আপনার অন্য ডিভাইসের কী ব্যবহার করুন, অথবা প্রথম সিঙ্কের জন্য একটি কী তৈরি করুন। এর একটি কপি রাখুন। সংযোগ করলে নতুন করে মার্জ শুরু হয় এবং অন্য ডিভাইসে মুছে ফেলা লগইন ফিরে আসতে পারে।</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>রিকভারি কী তৈরি করুন</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>কী লুকান</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>কী দেখান</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>কী কপি করুন</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>পরিবর্তন বাতিল করুন</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>ডিভাইস টোকেন পরিবর্তন করুন…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>ফোল্ডার পরিবর্তন করুন…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>সংযোগ বিচ্ছিন্ন করুন…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>এখনই সিঙ্ক করুন</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>সিঙ্ক হচ্ছে…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>নতুন করে মার্জ শুরু করবেন?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>নতুন করে মার্জ করুন</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>এই সংযোগে অন্য বা যাচাই না করা একটি ভল্ট আছে। একটি ডিভাইসে মুছে ফেলা লগইন অন্যটি থেকে ফিরে আসতে পারে।</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>এই কম্পিউটারের সংযোগ বিচ্ছিন্ন করবেন?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>সংযোগ বিচ্ছিন্ন করুন</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>এতে এই কম্পিউটার থেকে সেভ করা সংযোগ ও রিকভারি কী সরিয়ে ফেলা হবে। আবার সংযোগ করতে কী-এর একটি কপি রাখুন।</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>কপি হয়েছে</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>পাসওয়ার্ড লুকান</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>পাসওয়ার্ড দেখান</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>আনুমানিক শক্তি</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>খুব দুর্বল</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>দুর্বল</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>মোটামুটি</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>শক্তিশালী</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>খুব শক্তিশালী</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>মূল্যায়ন হয়নি</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>জানা ডেটা ফাঁস যাচাই করুন</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>এই পাসওয়ার্ডটি Have I Been Pwned-এ যাচাই করুন। এর হ্যাশের শুধু প্রথম পাঁচটি অক্ষর আপনার কম্পিউটারের বাইরে যায়।</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Have I Been Pwned-এ যাচাই করা হচ্ছে…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>এই পাসওয়ার্ডটি জানা ডেটা ফাঁসে একবার পাওয়া গেছে। একটি নতুন পাসওয়ার্ড বেছে নিন এবং যেখানে যেখানে এটি ব্যবহার করেন সেখানে বদলে দিন।</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>এই পাসওয়ার্ডটি জানা ডেটা ফাঁসে %lld বার পাওয়া গেছে। একটি নতুন পাসওয়ার্ড বেছে নিন এবং যেখানে যেখানে এটি ব্যবহার করেন সেখানে বদলে দিন।</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>জানা ডেটা ফাঁসে কোনো মিল পাওয়া যায়নি। তবে অন্যভাবে ফাঁস হওয়া এখনও সম্ভব।</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>ভল্ট শীঘ্রই লক হয়ে যাবে। এটি খোলা রাখতে সম্পাদনা চালিয়ে যান।</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>সম্পাদনা চালিয়ে যান</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>লগইন যোগ করুন</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>লগইন সম্পাদনা করুন</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>ওয়েবসাইট</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>ব্যবহারকারীর নাম</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>ইমেল ঠিকানা</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>পাসওয়ার্ড</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>পাসওয়ার্ড তৈরি করুন</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>আরও বিকল্প</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>নাম</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>আইকন</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>নোট</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>ছবি বেছে নিন…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>ছবি সরান</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>সেই ছবিটি ব্যবহার করা যায়নি।</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>5 মিনিট নিষ্ক্রিয় থাকলে ভল্ট লক হয়ে যায়। সেভ না করা পরিবর্তন হারিয়ে যায়।</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>সেভ করুন</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>লক করুন</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>সেটিংস</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>চেহারা</translation>
        </message>
        <message>
            <source>System</source>
            <translation>সিস্টেম</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>লাইট</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>ডার্ক</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>সাউন্ড এফেক্ট</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>রিলে URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>স্থানীয় রিলে ব্যবহার করুন</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>খুঁজুন</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>খোঁজা মুছুন</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>সিঙ্ক</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>কোনো মিল নেই</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>অ্যাকাউন্টের কোনো বিবরণ নেই</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>একটি লগইন বেছে নিন</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>দেখতে বা কপি করতে বাঁদিক থেকে একটি লগইন বেছে নিন।</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>আপনার ভল্ট খালি</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>এখনও পাহারা দেওয়ার কিছু নেই। একটি লগইন যোগ করে এই দরজাকে একটা কাজ দিন।</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>পাসওয়ার্ড লুকানো</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>ওয়ান-টাইম কোড</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Kestravond® Authenticator-এর জন্য রাখা হয়েছে।</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Authenticator নিন</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>ব্যবহারকারীর নাম কপি করুন</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>ইমেল ঠিকানা কপি করুন</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>সম্পাদনা করুন…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>মুছুন…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>সেভ করা পাসওয়ার্ড যাচাই করা</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>ফিরে যান</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>এই লগইনটি মুছবেন?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>এটি এই কম্পিউটারের ভল্ট থেকে সরিয়ে ফেলা হবে এবং আর ফিরিয়ে আনা যাবে না।</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>মুছুন</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>আনলক করুন…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>এটি খুলতে আপনার আঙুলের ছাপ বা লগইন পাসওয়ার্ড দিয়ে যাচাই করুন।</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>এটি খুলতে আপনার লগইন পাসওয়ার্ড দিয়ে যাচাই করুন।</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>চালিয়ে যান</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>আপনাকে যাচাই করার সহায়ক প্রোগ্রামটি এই ইনস্টলেশনে নেই, তাই ভল্ট লক থাকবে। এটি ঠিক করতে Kestravond Password আবার ইনস্টল করুন।</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>আপনার সেটিংস পড়া যায়নি, তাই ডিফল্ট সেটিংস ব্যবহার হচ্ছে এবং Kestravond Password আবার চালু না হওয়া পর্যন্ত ওয়েবসাইট আইকন বন্ধ থাকবে। ক্ষতিগ্রস্ত ফাইলটির নাম বদলে %@ রাখা হয়েছে।</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>আপনার সেটিংস পড়া যায়নি, তাই ডিফল্ট সেটিংস ব্যবহার হচ্ছে এবং Kestravond Password আবার চালু না হওয়া পর্যন্ত ওয়েবসাইট আইকন বন্ধ থাকবে। সেটিংস ফাইলটি যেমন ছিল তেমনই রাখা হয়েছে।</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>ওয়েবসাইট আইকনের সেটিং পড়া যায়নি, তাই Kestravond Password আবার চালু না হওয়া পর্যন্ত ওয়েবসাইট আইকন বন্ধ থাকবে।</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>কীরিং লক করা আছে। এটি আনলক করে আবার চেষ্টা করুন। কিছুই পরিবর্তন করা হয়নি।</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>কীরিং-এ ভল্টের আইটেমটি নেই। কিছুই পরিবর্তন করা হয়নি।</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>এর মধ্যে অন্য একটি প্রোগ্রাম কীরিং-এ ভল্টটি পরিবর্তন করেছে। কিছুই পরিবর্তন করা হয়নি।</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>কোনো কীরিং পরিষেবা উপলব্ধ নেই। একটি চালু করে আবার চেষ্টা করুন। কিছুই পরিবর্তন করা হয়নি।</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>কীরিং সময়মতো সাড়া দেয়নি। একটু পরে আবার চেষ্টা করুন। কিছুই পরিবর্তন করা হয়নি।</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>ডিস্ক পূর্ণ থাকায় কীরিং সংরক্ষণ করতে পারেনি। কিছুই পরিবর্তন করা হয়নি।</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>কীরিং অনুরোধটি সম্পূর্ণ করতে পারেনি। পরে আবার চেষ্টা করুন। কিছুই পরিবর্তন করা হয়নি।</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>কীরিং অনুরোধটি প্রত্যাখ্যান করেছে। কিছুই পরিবর্তন করা হয়নি।</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password অনুমতি চাইছে: %@।</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>সেভ করা পাসওয়ার্ড কপি করা</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>সেভ করা লগইন সম্পাদনা করা</translation>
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
            <translation>সেটিংস</translation>
        </message>
        <message>
            <source>File</source>
            <translation>ফাইল</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>লগইন যোগ করুন</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>লগইন ইমপোর্ট করুন…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>সম্পাদনা</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>পূর্বাবস্থায় ফেরান</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>আবার করুন</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>কাট করুন</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>পেস্ট করুন</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>সব বেছে নিন</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>উইন্ডো</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>বন্ধ করুন</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>অনুমোদন ইনবক্স খোলা যায়নি</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>কোনো ব্রাউজার %@ খোলেনি। রিলে URL ও আপনার ডিফল্ট ব্রাউজার দেখুন।</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>সেই ফাইলটি পড়া যায়নি।</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>সেই ফাইলটি পড়ার জন্য খুব বড় বা খুব গভীরভাবে নেস্ট করা, তাই কিছুই ইমপোর্ট করা হয়নি।</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>ভাষা</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>বন্ধ করুন</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>ভাষা খুঁজুন</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>ডিভাইসের ভাষা ব্যবহার করুন</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>কোনো মিলে যাওয়া ভাষা নেই</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>আপনার পাসওয়ার্ড ভল্ট</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>আপনার ওয়েবসাইট লগইন এখানে সেভ করুন। দরকার হলে আপনার ডিভাইস দিয়ে ভল্ট খুলুন।</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>প্রতিটি সাইন-ইন আপনিই অনুমোদন করেন</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>কোনো অ্যাসিস্ট্যান্ট সাইন ইন করতে চাইলে সিদ্ধান্ত নেওয়ার আগে ওয়েবসাইট, অ্যাকাউন্ট ও কাজটি দেখে নিন।</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>আপনার প্রথম লগইন সেভ করুন</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>আপনার ভল্ট খুলে “লগইন যোগ করুন” বেছে নিন। সেভ করার সময় পাসওয়ার্ড লিখতে বা নতুন তৈরি করতে পারেন।</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>আবার স্বাগতম</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>ধাপ %1$@/%2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>চালিয়ে যান</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>ভল্ট খুলুন</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>ভল্টের দরজা খুলুন</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>ফিরে যান</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>পরিচিতি এড়িয়ে যান</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>অডিও মিউট করুন</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>অডিও চালু করুন</translation>
        </message>
    </context>
</TS>
