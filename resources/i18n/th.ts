<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>ห้องนิรภัยกำลังถูกใช้งานอยู่ ปิด Kestravond Password ตัวอื่นที่เปิดอยู่ แล้วลองอีกครั้ง</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>ห้องนิรภัยถูกล็อกอยู่</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>ยืนยันตัวตนไม่สำเร็จ จึงไม่มีการเปิดสิ่งใด</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>คอมพิวเตอร์เครื่องนี้ไม่มีลายนิ้วมือหรือรหัสผ่านเข้าระบบสำหรับยืนยันตัวตน ห้องนิรภัยจึงยังคงล็อกอยู่</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>ไม่สามารถอ่านห้องนิรภัยที่บันทึกไว้ได้ ห้องนิรภัยไม่ถูกแก้ไขและยังคงล็อกอยู่</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>ข้อมูลเข้าสู่ระบบนั้นไม่มีอยู่แล้ว</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>ป้อนเว็บไซต์หรือแอปที่ใช้ข้อมูลเข้าสู่ระบบนี้</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>ป้อนรหัสผ่าน</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>มีช่องหนึ่งยาวเกินไป</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>เว็บไซต์ ชื่อผู้ใช้ และที่อยู่อีเมลต้องไม่มีการขึ้นบรรทัดใหม่</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>โน้ตยาวเกินไป</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>ซิงค์ข้อมูลเข้าสู่ระบบแล้ว 1 รายการ</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>ซิงค์ข้อมูลเข้าสู่ระบบแล้ว 1 รายการ เก็บไว้เฉพาะในคอมพิวเตอร์เครื่องนี้ %lld รายการ (เป็นชื่อแอปหรือไม่มีรายละเอียดบัญชี)</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>ซิงค์ข้อมูลเข้าสู่ระบบแล้ว %lld รายการ</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>ซิงค์ข้อมูลเข้าสู่ระบบแล้ว %1$lld รายการ เก็บไว้เฉพาะในคอมพิวเตอร์เครื่องนี้ %2$lld รายการ (เป็นชื่อแอปหรือไม่มีรายละเอียดบัญชี)</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>ยกเลิกการเชื่อมต่อแล้ว ข้อมูลเข้าสู่ระบบในเครื่องและสำเนาที่เข้ารหัสยังคงใช้งานได้</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>คัดลอกคีย์กู้คืนแล้ว (เป็นเวลา 45 วินาที)</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>โฟลเดอร์นี้ไม่พร้อมใช้งาน เชื่อมต่อใหม่ในตัวจัดการไฟล์ หรือเลือก “เปลี่ยนโฟลเดอร์”</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>ซิงค์ไม่เสร็จสมบูรณ์ ตรวจสอบการเชื่อมต่อหรือโฟลเดอร์ แล้วลองอีกครั้ง</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>บางรายการยังต้องอัปเกรดการป้องกันของพวงกุญแจ Kestravond Password จะลองอีกครั้งเมื่อคุณปลดล็อกครั้งถัดไป</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>ห้องนิรภัยของคุณมีการเปลี่ยนแปลง ซิงค์อีกครั้งเพื่อรวมการแก้ไขล่าสุด</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>ข้อมูลเข้าสู่ระบบที่ซิงค์สองรายการมี ID เดียวกัน ไม่มีการเปลี่ยนแปลงใดๆ</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>นี่เป็นห้องนิรภัยที่ซิงค์คนละชุดกัน ตรวจสอบบัญชีหรือโฟลเดอร์ที่เลือก</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>ป้อนคีย์กู้คืน 44 อักขระจากอุปกรณ์อื่นของคุณ หรือสร้างคีย์สำหรับห้องนิรภัยใหม่</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>ห้องนิรภัยนี้มีระเบียนที่อ่านไม่ได้หรือซ้ำกัน ไม่มีการนำเข้าสิ่งใด</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>คีย์นี้เปิดห้องนิรภัยที่ซิงค์ไม่ได้ ตรวจสอบคีย์กู้คืนของคุณ สำเนาที่ซิงค์ยังคงอยู่ที่เดิม</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>ห้องนิรภัยนี้เกินขีดจำกัดการซิงค์ 4 MB</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>อุปกรณ์อื่นได้อัปเดตห้องนิรภัย คลิก “ซิงค์เลย” เพื่อผสานสำเนาล่าสุด</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>ไม่พบห้องนิรภัยที่ซิงค์ไว้ก่อนหน้า กู้คืนไฟล์ หรือเชื่อมต่อใหม่กับปลายทางที่ถูกต้อง</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>โฟลเดอร์ที่ซิงค์ของคุณมีสำเนาของห้องนิรภัยนี้ที่ขัดแย้งกัน เก็บสำเนาที่ต้องการไว้ในตัวจัดการไฟล์ และลบอีกสำเนาออกก่อนซิงค์อีกครั้ง</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>ไคลเอ็นต์ซิงค์ของคุณยังไม่ได้ดาวน์โหลดห้องนิรภัยมายังคอมพิวเตอร์เครื่องนี้ รอให้ดาวน์โหลดไฟล์เสร็จ แล้วลอง “ซิงค์เลย” อีกครั้ง</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>บัญชีไม่ยอมรับโทเค็นอุปกรณ์นี้ รับโทเค็นใหม่ในบัญชี Kestravond ของคุณ</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>บริการซิงค์ดำเนินการตามคำขอไม่สำเร็จ ลองอีกครั้งเมื่อเซิร์ฟเวอร์พร้อมใช้งาน</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>การตรวจสอบใช้เวลานานเกินไปจึงถูกหยุด ไม่ได้ผลลัพธ์ใดๆ</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>ไม่สามารถติดต่อ Have I Been Pwned ได้ ไม่ได้ผลลัพธ์ใดๆ</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned ไม่ว่างในขณะนี้ ไม่ได้ผลลัพธ์ใดๆ ลองอีกครั้งในอีกหนึ่งนาที</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned ส่งข้อผิดพลาดกลับมา ไม่ได้ผลลัพธ์ใดๆ</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>ไม่สามารถอ่านคำตอบได้ จึงไม่มีผลลัพธ์</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>ปลดล็อกห้องนิรภัยรหัสผ่านของคุณ</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>แสดงรหัสผ่านที่บันทึกไว้</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>เปลี่ยนข้อมูลเข้าสู่ระบบที่บันทึกไว้</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>ลบข้อมูลเข้าสู่ระบบที่บันทึกไว้</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>นำเข้าข้อมูลเข้าสู่ระบบไปยังห้องนิรภัยของคุณ</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>จัดการการซิงค์รหัสผ่าน</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>ซิงค์ข้อมูลเข้าสู่ระบบที่บันทึกไว้</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>ใช้โฟลเดอร์</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>โฟลเดอร์ที่ซิงค์</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>บัญชี Kestravond</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>คัดลอกรหัสผ่านแล้ว จะถูกล้างออกจากคลิปบอร์ดใน 60 วินาที</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>คัดลอกชื่อผู้ใช้แล้ว</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>คัดลอกที่อยู่อีเมลแล้ว</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>คัดลอกไม่สำเร็จ ลองอีกครั้ง</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>ดำเนินการไม่สำเร็จ ไม่มีการเปลี่ยนแปลงใดๆ</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>ดำเนินการไม่สำเร็จ ไม่มีการบันทึกใดๆ</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>บันทึกข้อมูลเข้าสู่ระบบแล้ว</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>อัปเดตข้อมูลเข้าสู่ระบบแล้ว</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>ลบข้อมูลเข้าสู่ระบบแล้ว</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>ไม่พบข้อมูลเข้าสู่ระบบในไฟล์นั้น</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>นำเข้าข้อมูลเข้าสู่ระบบแล้ว: %d รายการ</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>นำเข้าข้อมูลเข้าสู่ระบบแล้ว: %d รายการ รหัสแบบใช้ครั้งเดียวถูกเก็บไว้สำหรับ Kestravond® Authenticator</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>ไม่สามารถเรียกใช้การตรวจสอบได้</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>ป้อนที่อยู่รีเลย์ เช่น https://relay.example.com</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>นี่ไม่ใช่ที่อยู่เว็บ ลอง https://relay.example.com</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>ใช้ HTTPS ระบบยอมรับ HTTP ธรรมดาเฉพาะ localhost บนคอมพิวเตอร์เครื่องนี้เท่านั้น</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>ไม่ต้องใส่ชื่อผู้ใช้หรือรหัสผ่าน การลงชื่อเข้าใช้ยังคงทำในเบราว์เซอร์</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>ใช้เฉพาะที่อยู่ โดยไม่มีพาธ คิวรี หรือแฟรกเมนต์</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>เปิด Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>ล็อกห้องนิรภัย</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>เปิดกล่องคำขออนุมัติ</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>ออกจาก Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>ห้องนิรภัยปลดล็อกอยู่</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>ห้องนิรภัยล็อกอยู่</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>ค้นหาข้อมูลเข้าสู่ระบบ</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>คัดลอก</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>คัดลอกรหัสผ่าน</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>นำเข้าข้อมูลเข้าสู่ระบบ…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>ตอนนี้รหัสผ่านของคุณอยู่ที่ไหน</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>ติดตั้งแล้ว</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>ไม่ได้ติดตั้ง</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>แอปอื่น</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>นำเข้าโดยตรง</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>ใช้ไฟล์</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password จะอ่านข้อมูลเข้าสู่ระบบที่บันทึกไว้ใน %@ บนคอมพิวเตอร์เครื่องนี้</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>พวงกุญแจอาจขอให้คุณปลดล็อกก่อน</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>เปิด %@</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>เลือก %@</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>บันทึกไฟล์ไว้ที่เดสก์ท็อป</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>กลับมาที่นี่แล้วเลือกไฟล์นั้น</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>ส่งออกรหัสผ่านของคุณเป็นไฟล์ CSV จากแอปอื่น</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>เปิด</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>ลบไฟล์ทิ้งเมื่อเสร็จแล้ว ใครก็ตามที่เปิดไฟล์จะอ่านรหัสผ่านของคุณได้</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>นำเข้าจาก %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>เลือกไฟล์…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>ไม่พบข้อมูลเข้าสู่ระบบที่บันทึกไว้ใน %@</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>ไม่ได้รับอนุญาต จึงไม่มีการนำเข้าสิ่งใด</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>ไม่สามารถอ่านข้อมูลเข้าสู่ระบบที่บันทึกไว้ใน %@ ได้ ให้นำเข้าด้วยไฟล์แทน</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>ซิงค์รหัสผ่าน</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>เสร็จสิ้น</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>ซิงค์โดยใช้</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>ข้อมูลเข้าสู่ระบบของเว็บไซต์ที่มีชื่อผู้ใช้หรือที่อยู่อีเมลจะซิงค์ได้ ข้อมูลเข้าสู่ระบบอื่นจะอยู่ในคอมพิวเตอร์เครื่องนี้</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>จัดการอุปกรณ์ใน Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>โทเค็นอุปกรณ์จาก Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>เลือกโฟลเดอร์ที่ซิงค์โฟลเดอร์เดียวกันในทุกอุปกรณ์ ซึ่งไคลเอ็นต์ซิงค์ของคุณคอยซิงค์ให้ตรงกันอยู่เสมอ หากใช้โฟลเดอร์ในเครื่อง ไฟล์ที่เข้ารหัสจะอยู่ในคอมพิวเตอร์เครื่องนี้</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>เลือกโฟลเดอร์…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>คีย์กู้คืน</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>ใช้คีย์จากอุปกรณ์อื่นของคุณ หรือสร้างคีย์สำหรับการซิงค์ครั้งแรก และเก็บสำเนาไว้ การเชื่อมต่อจะเริ่มการผสานใหม่ทั้งหมด และอาจกู้คืนข้อมูลเข้าสู่ระบบที่ถูกลบในอุปกรณ์อื่น</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>สร้างคีย์กู้คืน</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>ซ่อนคีย์</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>แสดงคีย์</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>คัดลอกคีย์</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>ยกเลิกการเปลี่ยนแปลง</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>เปลี่ยนโทเค็นอุปกรณ์…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>เปลี่ยนโฟลเดอร์…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>ยกเลิกการเชื่อมต่อ…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>ซิงค์เลย</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>กำลังซิงค์…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>เริ่มการผสานใหม่ทั้งหมดไหม</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>เริ่มผสานใหม่</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>การเชื่อมต่อนี้มีห้องนิรภัยชุดอื่นหรือที่ยังไม่ได้ยืนยัน ข้อมูลเข้าสู่ระบบที่ลบในอุปกรณ์หนึ่งอาจถูกกู้คืนจากอีกอุปกรณ์หนึ่ง</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>ยกเลิกการเชื่อมต่อคอมพิวเตอร์เครื่องนี้ไหม</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>ยกเลิกการเชื่อมต่อ</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>การดำเนินการนี้จะลบการเชื่อมต่อที่บันทึกไว้และคีย์กู้คืนออกจากคอมพิวเตอร์เครื่องนี้ เก็บสำเนาคีย์ไว้เพื่อเชื่อมต่อใหม่</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>คัดลอกแล้ว</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>ซ่อนรหัสผ่าน</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>แสดงรหัสผ่าน</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>ความแข็งแรงโดยประมาณ</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>อ่อนมาก</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>อ่อน</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>พอใช้</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>แข็งแรง</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>แข็งแรงมาก</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>ยังไม่ประเมิน</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>ตรวจหาการรั่วไหลที่ทราบ</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>ตรวจสอบรหัสผ่านนี้กับ Have I Been Pwned มีเพียงห้าอักขระแรกของแฮชเท่านั้นที่ถูกส่งออกจากคอมพิวเตอร์ของคุณ</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>กำลังตรวจสอบกับ Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>รหัสผ่านนี้ปรากฏในการรั่วไหลที่ทราบ 1 ครั้ง ตั้งรหัสผ่านใหม่และเปลี่ยนในทุกที่ที่คุณใช้รหัสผ่านนี้</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>รหัสผ่านนี้ปรากฏในการรั่วไหลที่ทราบ %lld ครั้ง ตั้งรหัสผ่านใหม่และเปลี่ยนในทุกที่ที่คุณใช้รหัสผ่านนี้</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>ไม่พบในการรั่วไหลที่ทราบ แต่ยังอาจรั่วไหลผ่านทางอื่นได้</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>ห้องนิรภัยจะล็อกในไม่ช้า แก้ไขต่อเพื่อให้เปิดไว้</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>แก้ไขต่อ</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>เพิ่มข้อมูลเข้าสู่ระบบ</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>แก้ไขข้อมูลเข้าสู่ระบบ</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>เว็บไซต์</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>ชื่อผู้ใช้</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>ที่อยู่อีเมล</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>รหัสผ่าน</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>สร้างรหัสผ่าน</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>ตัวเลือกเพิ่มเติม</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>ชื่อ</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>ไอคอน</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>โน้ต</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>เลือกรูปภาพ…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>เอารูปภาพออก</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>ไม่สามารถใช้รูปภาพนั้นได้</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>ห้องนิรภัยจะล็อกเมื่อไม่มีการใช้งาน 5 นาที การแก้ไขที่ยังไม่ได้บันทึกจะหายไป</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>บันทึก</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>ล็อก</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>การตั้งค่า</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>ลักษณะที่ปรากฏ</translation>
        </message>
        <message>
            <source>System</source>
            <translation>ระบบ</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>สว่าง</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>มืด</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>เสียงประกอบ</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>URL รีเลย์</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>ใช้รีเลย์ในเครื่อง</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>ค้นหา</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>ล้างการค้นหา</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>ซิงค์</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>ไม่พบรายการที่ตรงกัน</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>ไม่มีรายละเอียดบัญชี</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>เลือกข้อมูลเข้าสู่ระบบ</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>เลือกข้อมูลเข้าสู่ระบบทางด้านซ้ายเพื่อดูหรือคัดลอก</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>ห้องนิรภัยของคุณว่างเปล่า</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>ยังไม่มีอะไรให้เฝ้า เพิ่มข้อมูลเข้าสู่ระบบ แล้วให้ประตูบานนี้ได้ทำหน้าที่</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>ซ่อนรหัสผ่านอยู่</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>รหัสแบบใช้ครั้งเดียว</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>เก็บไว้สำหรับ Kestravond® Authenticator</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>รับ Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>คัดลอกชื่อผู้ใช้</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>คัดลอกที่อยู่อีเมล</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>แก้ไข…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>ลบ…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>ตรวจสอบรหัสผ่านที่บันทึกไว้</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>กลับ</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>ลบข้อมูลเข้าสู่ระบบนี้ไหม</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>ข้อมูลนี้จะถูกลบออกจากห้องนิรภัยของคอมพิวเตอร์เครื่องนี้ และนำกลับมาไม่ได้</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>ลบ</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>ปลดล็อก…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>ยืนยันตัวตนด้วยลายนิ้วมือหรือรหัสผ่านเข้าระบบเพื่อเปิด</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>ยืนยันตัวตนด้วยรหัสผ่านเข้าระบบเพื่อเปิด</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>ดำเนินการต่อ</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>ไม่พบโปรแกรมตัวช่วยที่ใช้ยืนยันตัวตนของคุณในการติดตั้งนี้ ห้องนิรภัยจึงยังคงล็อกอยู่ ติดตั้ง Kestravond Password ใหม่เพื่อแก้ไขปัญหานี้</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>ไม่สามารถอ่านการตั้งค่าของคุณได้ จึงใช้ค่าเริ่มต้นและปิดไอคอนเว็บไซต์ไว้จนกว่า Kestravond Password จะเริ่มทำงานอีกครั้ง เปลี่ยนชื่อไฟล์ที่เสียหายเป็น %@ แล้ว</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>ไม่สามารถอ่านการตั้งค่าของคุณได้ จึงใช้ค่าเริ่มต้นและปิดไอคอนเว็บไซต์ไว้จนกว่า Kestravond Password จะเริ่มทำงานอีกครั้ง ไฟล์การตั้งค่าถูกปล่อยไว้ตามเดิม</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>ไม่สามารถอ่านการตั้งค่าไอคอนเว็บไซต์ได้ จึงปิดไอคอนเว็บไซต์ไว้จนกว่า Kestravond Password จะเริ่มทำงานอีกครั้ง</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>พวงกุญแจถูกล็อกอยู่ ปลดล็อกแล้วลองอีกครั้ง ไม่มีการเปลี่ยนแปลงใดๆ</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>ไม่พบรายการของห้องนิรภัยในพวงกุญแจ ไม่มีการเปลี่ยนแปลงใดๆ</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>ระหว่างนั้นมีโปรแกรมอื่นเปลี่ยนห้องนิรภัยในพวงกุญแจ ไม่มีการเปลี่ยนแปลงใดๆ</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>ไม่มีบริการพวงกุญแจให้ใช้ เริ่มบริการหนึ่งแล้วลองอีกครั้ง ไม่มีการเปลี่ยนแปลงใดๆ</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>พวงกุญแจไม่ตอบกลับภายในเวลาที่กำหนด ลองอีกครั้งในอีกสักครู่ ไม่มีการเปลี่ยนแปลงใดๆ</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>พวงกุญแจบันทึกไม่ได้เพราะดิสก์เต็ม ไม่มีการเปลี่ยนแปลงใดๆ</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>พวงกุญแจดำเนินการตามคำขอไม่สำเร็จ ลองอีกครั้งในภายหลัง ไม่มีการเปลี่ยนแปลงใดๆ</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>พวงกุญแจปฏิเสธคำขอ ไม่มีการเปลี่ยนแปลงใดๆ</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password ต้องการ%@</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>คัดลอกรหัสผ่านที่บันทึกไว้</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>แก้ไขข้อมูลเข้าสู่ระบบที่บันทึกไว้</translation>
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
            <translation>การตั้งค่า</translation>
        </message>
        <message>
            <source>File</source>
            <translation>ไฟล์</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>เพิ่มข้อมูลเข้าสู่ระบบ</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>นำเข้าข้อมูลเข้าสู่ระบบ…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>แก้ไข</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>เลิกทำ</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>ทำซ้ำ</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>ตัด</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>วาง</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>เลือกทั้งหมด</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>หน้าต่าง</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>ปิด</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>ไม่สามารถเปิดกล่องคำขออนุมัติได้</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>ไม่มีเบราว์เซอร์ใดเปิด %@ ได้ ตรวจสอบ URL รีเลย์และเบราว์เซอร์เริ่มต้นของคุณ</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>ไม่สามารถอ่านไฟล์นั้นได้</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>ไฟล์นั้นใหญ่เกินไปหรือซ้อนกันลึกเกินกว่าจะอ่านได้ จึงไม่มีการนำเข้าสิ่งใด</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>ภาษา</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>ปิด</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>ค้นหาภาษา</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>ใช้ภาษาของอุปกรณ์</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>ไม่พบภาษาที่ตรงกัน</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>ห้องนิรภัยรหัสผ่านของคุณ</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>บันทึกข้อมูลเข้าสู่ระบบเว็บไซต์ของคุณไว้ที่นี่ เมื่อต้องการใช้ ให้เปิดห้องนิรภัยโดยยืนยันตัวตนกับอุปกรณ์ของคุณ</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>คุณอนุมัติการลงชื่อเข้าใช้ทุกครั้ง</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>เมื่อผู้ช่วยขอลงชื่อเข้าใช้ ให้ตรวจสอบเว็บไซต์ บัญชี และงานก่อนตัดสินใจ</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>บันทึกข้อมูลเข้าสู่ระบบแรกของคุณ</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>เปิดห้องนิรภัยแล้วเลือก “เพิ่มข้อมูลเข้าสู่ระบบ” คุณจะป้อนรหัสผ่านเองหรือสร้างรหัสผ่านขณะบันทึกก็ได้</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>ยินดีต้อนรับกลับมา</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>ขั้นตอนที่ %1$@ จาก %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>ดำเนินการต่อ</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>เปิดห้องนิรภัย</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>เปิดประตูห้องนิรภัย</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>กลับ</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>ข้ามการแนะนำ</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>ปิดเสียง</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>เปิดเสียง</translation>
        </message>
    </context>
</TS>
