<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>보관함이 사용 중입니다. 실행 중인 다른 Kestravond Password를 닫고 다시 시도하세요.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>보관함이 잠겨 있습니다.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>본인 확인이 되지 않아 아무것도 열지 않았습니다.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>이 컴퓨터에는 본인 확인에 사용할 지문이나 로그인 비밀번호가 없어 보관함이 잠긴 상태로 유지됩니다.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>저장된 보관함을 읽을 수 없습니다. 보관함은 그대로 두었으며 잠긴 상태로 유지됩니다.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>해당 로그인 정보가 더 이상 존재하지 않습니다.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>이 로그인 정보를 사용할 웹사이트나 앱을 입력하세요.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>비밀번호를 입력하세요.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>입력란 중 하나가 너무 깁니다.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>웹사이트, 사용자 이름, 이메일 주소에는 줄바꿈을 넣을 수 없습니다.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>메모가 너무 깁니다.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>로그인 정보 1개를 동기화했습니다.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>로그인 정보 1개를 동기화했습니다. %lld개는 이 컴퓨터에만 보관됩니다(앱 이름이거나 계정 정보가 없음).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>로그인 정보 %lld개를 동기화했습니다.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>로그인 정보 %1$lld개를 동기화했습니다. %2$lld개는 이 컴퓨터에만 보관됩니다(앱 이름이거나 계정 정보가 없음).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>연결을 해제했습니다. 로컬 로그인 정보와 암호화된 사본은 계속 사용할 수 있습니다.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>복구 키를 복사했습니다(45초 동안 유지).</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>이 폴더를 사용할 수 없습니다. 파일 관리자에서 다시 연결하거나 ‘폴더 변경’을 선택하세요.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>동기화를 완료하지 못했습니다. 연결 상태나 폴더를 확인하고 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>일부 항목은 아직 키링 보호를 업그레이드해야 합니다. 다음에 잠금을 해제할 때 Kestravond Password가 다시 시도합니다.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>보관함이 변경되었습니다. 최근 편집 내용을 포함하려면 다시 동기화하세요.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>동기화된 로그인 정보 2개의 ID가 같습니다. 아무것도 변경되지 않았습니다.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>다른 동기화 보관함입니다. 계정이나 선택한 폴더를 확인하세요.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>다른 기기의 44자리 복구 키를 입력하거나 새 보관함용 키를 만드세요.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>이 보관함에 읽을 수 없거나 중복된 레코드가 있습니다. 아무것도 가져오지 않았습니다.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>이 키로 동기화된 보관함을 열 수 없습니다. 복구 키를 확인하세요. 동기화된 사본은 그대로 두었습니다.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>이 보관함이 동기화 한도인 4MB를 초과합니다.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>다른 기기에서 보관함을 업데이트했습니다. 최신 사본을 병합하려면 ‘지금 동기화’를 클릭하세요.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>이전에 동기화된 보관함이 없습니다. 파일을 복원하거나 올바른 대상에 다시 연결하세요.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>동기화 폴더에 이 보관함의 사본이 서로 충돌합니다. 파일 관리자에서 원하는 사본을 남기고 다른 사본을 삭제한 다음 다시 동기화하세요.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>동기화 클라이언트가 아직 보관함을 이 컴퓨터에 다운로드하지 않았습니다. 파일 다운로드가 끝나면 ‘지금 동기화’를 다시 시도하세요.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>계정에서 이 기기 토큰을 받아들이지 않았습니다. Kestravond 계정에서 새 토큰을 받으세요.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>동기화 서비스가 요청을 완료하지 못했습니다. 서버를 사용할 수 있을 때 다시 시도하세요.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>확인 시간이 너무 오래 걸려 중단했습니다. 확인된 내용은 없습니다.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned에 연결할 수 없습니다. 확인된 내용은 없습니다.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned가 지금 사용량이 많습니다. 확인된 내용은 없습니다. 1분 후에 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned에서 오류를 반환했습니다. 확인된 내용은 없습니다.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>응답을 읽을 수 없어 결과가 없습니다.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>비밀번호 보관함 잠금 해제</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>저장된 비밀번호 보기</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>저장된 로그인 정보 변경</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>저장된 로그인 정보 삭제</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>보관함으로 로그인 정보 가져오기</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>비밀번호 동기화 관리</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>저장된 로그인 정보 동기화</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>폴더 사용</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>동기화 폴더</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond 계정</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>비밀번호를 복사했습니다. 60초 후 클립보드에서 지워집니다.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>사용자 이름을 복사했습니다.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>이메일 주소를 복사했습니다.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>복사하지 못했습니다. 다시 시도하세요.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>작업에 실패했습니다. 아무것도 변경되지 않았습니다.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>작업에 실패했습니다. 아무것도 저장되지 않았습니다.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>로그인 정보를 저장했습니다.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>로그인 정보를 업데이트했습니다.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>로그인 정보를 삭제했습니다.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>해당 파일에서 로그인 정보를 찾을 수 없습니다.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>가져온 로그인 정보: %d개</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>가져온 로그인 정보: %d개. 일회용 코드는 Kestravond® Authenticator용으로 보관됩니다.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>확인을 실행할 수 없습니다.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>릴레이 주소를 입력하세요(예: https://relay.example.com).</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>웹 주소가 아닙니다. https://relay.example.com 형식으로 입력해 보세요.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>HTTPS를 사용하세요. 일반 HTTP는 이 컴퓨터의 localhost에만 허용됩니다.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>사용자 이름이나 비밀번호는 빼고 입력하세요. 로그인은 브라우저에서 이루어집니다.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>경로, 쿼리, 프래그먼트 없이 주소만 입력하세요.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Kestravond® Password 열기…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>보관함 잠그기</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>승인 요청함 열기</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Kestravond Password 종료</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>보관함 잠금 해제됨</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>보관함 잠김</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>로그인 정보 검색</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>복사</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>비밀번호 복사</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>로그인 정보 가져오기…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>현재 비밀번호는 어디에 저장되어 있나요?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>설치됨</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>설치 안 됨</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>기타 앱</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>직접 가져오기</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>파일로 가져오기</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password가 이 컴퓨터의 %@에 저장된 로그인 정보를 읽습니다.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>키링 잠금을 먼저 해제하라는 요청이 표시될 수 있습니다.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>%@을(를) 엽니다.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>%@을(를) 선택합니다.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>파일을 바탕 화면에 저장합니다.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>여기로 돌아와 해당 파일을 선택합니다.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>다른 앱에서 비밀번호를 CSV 파일로 내보냅니다.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>열기</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>완료 후 파일을 삭제하세요. 파일을 여는 사람은 누구나 비밀번호를 볼 수 있습니다.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>%@에서 가져오기</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>파일 선택…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>%@에 저장된 로그인 정보가 없습니다.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>권한이 허용되지 않아 아무것도 가져오지 않았습니다.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>%@에 저장된 로그인 정보를 읽을 수 없습니다. 대신 파일로 가져오세요.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>비밀번호 동기화</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>완료</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>동기화 방법</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>사용자 이름이나 이메일 주소가 있는 웹사이트 로그인 정보를 동기화할 수 있습니다. 다른 로그인 정보는 이 컴퓨터에 남습니다.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Kestravond Quorlen에서 기기 관리</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Kestravond Quorlen의 기기 토큰</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>각 기기에서 동기화 클라이언트가 최신 상태로 유지하는 같은 동기화 폴더를 선택하세요. 로컬 폴더를 선택하면 암호화된 파일이 이 컴퓨터에 보관됩니다.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>폴더 선택…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>복구 키</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>다른 기기의 키를 사용하거나 첫 동기화를 위한 키를 만드세요. 키 사본을 보관해 두세요. 연결하면 처음부터 다시 병합하므로 다른 기기에서 삭제한 로그인 정보가 복원될 수 있습니다.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>복구 키 만들기</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>키 숨기기</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>키 보기</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>키 복사</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>변경 취소</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>기기 토큰 변경…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>폴더 변경…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>연결 해제…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>지금 동기화</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>동기화 중…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>처음부터 다시 병합할까요?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>다시 병합</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>이 연결에는 다르거나 확인되지 않은 보관함이 있습니다. 한 기기에서 삭제한 로그인 정보가 다른 기기에서 복원될 수 있습니다.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>이 컴퓨터의 연결을 해제할까요?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>연결 해제</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>저장된 연결 정보와 복구 키가 이 컴퓨터에서 삭제됩니다. 다시 연결하려면 키 사본을 보관해 두세요.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>복사됨</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>비밀번호 숨기기</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>비밀번호 보기</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>예상 강도</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>매우 약함</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>약함</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>보통</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>강함</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>매우 강함</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>평가 안 됨</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>알려진 유출 확인</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Have I Been Pwned에서 이 비밀번호를 확인합니다. 이 컴퓨터 밖으로 전송되는 것은 해시의 처음 5자뿐입니다.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Have I Been Pwned에서 확인 중…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>이 비밀번호가 알려진 유출에서 1번 발견되었습니다. 새 비밀번호를 정하고 이 비밀번호를 사용하는 모든 곳에서 변경하세요.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>이 비밀번호가 알려진 유출에서 %lld번 발견되었습니다. 새 비밀번호를 정하고 이 비밀번호를 사용하는 모든 곳에서 변경하세요.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>알려진 유출과 일치하는 항목이 없습니다. 다른 경로로 노출되었을 가능성은 있습니다.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>보관함이 곧 잠깁니다. 열어 두려면 편집을 계속하세요.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>계속 편집</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>로그인 정보 추가</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>로그인 정보 편집</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>웹사이트</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>사용자 이름</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>이메일 주소</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>비밀번호</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>비밀번호 생성</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>추가 옵션</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>이름</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>아이콘</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>메모</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>사진 선택…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>사진 제거</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>해당 사진을 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>5분 동안 사용하지 않으면 보관함이 잠깁니다. 저장하지 않은 편집 내용은 사라집니다.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>잠그기</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>설정</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>모양</translation>
        </message>
        <message>
            <source>System</source>
            <translation>시스템</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>밝게</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>어둡게</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>효과음</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>릴레이 URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>로컬 릴레이 사용</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>검색</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>검색 지우기</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>동기화</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>일치 항목 없음</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>계정 정보 없음</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>로그인 정보 선택</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>왼쪽에서 로그인 정보를 선택하면 보거나 복사할 수 있습니다.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>보관함이 비어 있습니다</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>아직 지킬 것이 없습니다. 로그인 정보를 추가해 이 문에 할 일을 주세요.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>비밀번호 숨겨짐</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>일회용 코드</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Kestravond® Authenticator용으로 보관됨.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Authenticator 받기</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>사용자 이름 복사</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>이메일 주소 복사</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>편집…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>삭제…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>저장된 비밀번호 확인</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>이 로그인 정보를 삭제할까요?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>이 컴퓨터의 보관함에서 삭제되며 되돌릴 수 없습니다.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>잠금 해제…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>열려면 지문이나 로그인 비밀번호로 본인 확인을 하세요.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>열려면 로그인 비밀번호로 본인 확인을 하세요.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>계속</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>본인 확인을 담당하는 도우미가 이 설치에 없어서 보관함이 잠긴 상태로 유지됩니다. 문제를 해결하려면 Kestravond Password를 다시 설치하세요.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>설정을 읽을 수 없어 기본 설정을 사용하며, Kestravond Password를 다시 시작할 때까지 웹사이트 아이콘은 꺼져 있습니다. 손상된 파일의 이름을 %@(으)로 바꾸었습니다.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>설정을 읽을 수 없어 기본 설정을 사용하며, Kestravond Password를 다시 시작할 때까지 웹사이트 아이콘은 꺼져 있습니다. 설정 파일은 그대로 두었습니다.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>웹사이트 아이콘 설정을 읽을 수 없어, Kestravond Password를 다시 시작할 때까지 웹사이트 아이콘은 꺼져 있습니다.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>키링이 잠겨 있습니다. 잠금을 해제한 후 다시 시도하세요. 아무것도 변경되지 않았습니다.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>키링에 보관함 항목이 없습니다. 아무것도 변경되지 않았습니다.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>그사이 다른 프로그램이 키링의 보관함을 변경했습니다. 아무것도 변경되지 않았습니다.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>사용할 수 있는 키링 서비스가 없습니다. 서비스를 시작한 후 다시 시도하세요. 아무것도 변경되지 않았습니다.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>키링이 제시간에 응답하지 않았습니다. 잠시 후 다시 시도하세요. 아무것도 변경되지 않았습니다.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>디스크가 가득 차서 키링이 저장하지 못했습니다. 아무것도 변경되지 않았습니다.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>키링이 요청을 완료하지 못했습니다. 나중에 다시 시도하세요. 아무것도 변경되지 않았습니다.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>키링이 요청을 거부했습니다. 아무것도 변경되지 않았습니다.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password에서 다음 작업을 요청합니다: %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>저장된 비밀번호 복사</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>저장된 로그인 정보 편집</translation>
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
            <translation>설정</translation>
        </message>
        <message>
            <source>File</source>
            <translation>파일</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>로그인 정보 추가</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>로그인 정보 가져오기…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>편집</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>실행 취소</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>다시 실행</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>잘라내기</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>붙여넣기</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>모두 선택</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>창</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>승인 요청함을 열 수 없습니다</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>%@을(를) 열 수 있는 브라우저가 없습니다. 릴레이 URL과 기본 브라우저를 확인하세요.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>해당 파일을 읽을 수 없습니다.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>해당 파일이 너무 크거나 너무 깊게 중첩되어 읽을 수 없으므로 아무것도 가져오지 않았습니다.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>언어</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>언어 검색</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>기기 언어 사용</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>일치하는 언어 없음</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>나만의 비밀번호 보관함</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>웹사이트 로그인 정보를 여기에 저장하세요. 필요할 때 이 기기에서 본인 확인 후 보관함을 열 수 있습니다.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>모든 로그인은 직접 승인합니다</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>어시스턴트가 로그인을 요청하면 웹사이트, 계정, 작업 내용을 확인한 후 결정하세요.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>첫 로그인 정보 저장하기</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>보관함을 열고 ‘로그인 정보 추가’를 선택하세요. 저장할 때 비밀번호를 직접 입력하거나 생성할 수 있습니다.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>다시 오신 것을 환영합니다</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>%2$@단계 중 %1$@단계</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>계속</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>보관함 열기</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>보관함 문 열기</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>소개 건너뛰기</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>오디오 음소거</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>오디오 켜기</translation>
        </message>
    </context>
</TS>
